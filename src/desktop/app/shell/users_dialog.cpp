/*
 * Lets an administrator manage users with their rights and restrictions, and lets a user change
 * their own password. The list of users opens a card over a copy of one account, and the card
 * writes it back through saveUser on OK. Afterwards the list is read again from the database and
 * returns to the user just saved. The check of a password typed twice is shared with the dialog
 * for a new company.
 */
#include "app/shell/users_dialog.h"

#include "app/dialogs/dialog.h"
#include "company/restrictions.h"
#include "company/users.h"
#include "schema/system.h"
#include "ui/grid.h"

namespace kolt {

namespace {

// Plain text shown under the grid of areas. Its numbers are written by hand and have to be kept in
// step with the levels that the program uses.
constexpr auto levelsHelp = "Úrovně: 0 bez přístupu, 10 čtení, 40 zápis a opravy dnešních dokladů, 55 opravy v měsíci, "
                            "60 opravy bez omezení, 85 osobní údaje, 100 vše.";

// Rows of the rights grid, held in memory. The area column has no caption and is not shown; it
// carries the key by which ok() writes the level back.
#define AREA_LINE(F) F(area, Code(20)) F(caption, Name(60), "Oblast") F(level, Integer(3), "Úroveň")
KOLT_MEMORY_TABLE(AreaLine, area_line, AREA_LINE)

Field passwordField(const QString& caption, QString& password)
{
    return field(caption, password, types::Code(200)).password().width(24);
}

// Edits one account. The account stores levels just for areas that differ from the usual one,
// while the grid shows a level for every area, so the constructor expands them and ok() reduces
// them again.
class UserCard : public Dialog {
public:
    UserCard(Aplikace& oApp, UserAccount account) : Dialog(oApp, "Uživatel"), m_account(std::move(account))
    {
        // Makes the record the source of the fields below that name a Vrkuser column without a
        // variable.
        bind(m_account.record);
        // With a usual level of 40 and one exception of 10, the excepted area gets a row with 10
        // and the others get 40.
        for (const RightsArea& area : rightsAreas()) {
            const auto own = m_account.levels.find(area.name);
            m_areas.records.push_back(
                Record(AreaLine::table())
                    .set(AreaLine::area, area.name)
                    .set(AreaLine::caption, area.caption)
                    .set(AreaLine::level, own == m_account.levels.end() ? usualLevel() : own->second));
        }
        size = {760, 600};
    }

    Item content()
    {
        // Read from the record whenever asked, so it follows the administrator flag as edited. It
        // governs the rights page; the restrictions stay enabled.
        const auto isLimited = [this] { return !m_account.record[Vrkuser::spravce]; };
        // clang-format off
        return Stack{
            Row{
                Form{
                    field("&Jméno", Vrkuser::jmeno).width(24),
                    field(Vrkuser::celejmeno).width(24),
                    Row{field(Vrkuser::spravce), field(Vrkuser::tester)},
                },
                Form{passwordField("Nové &heslo", m_password), passwordField("Heslo znovu", m_passwordAgain)},
            },
            Tabs{
                {"&Práva", Stack{
                    field(Vrkuser::uroven).range(0, level::all).onChange(&UserCard::usualLevelChanged),
                    Grid(m_areas, {field(AreaLine::caption).readOnly(), field(AreaLine::level).range(0, level::all)}),
                    label(levelsHelp, TextStyle::Paragraph),
                }.enabledIf(isLimited)},
                {"&Omezení", restrictionsForm()},
            },
        };
        // clang-format on
    }

    // After a successful OK this is the id that saveUser returned; after a cancel it is the one
    // that the account came with.
    Id savedId() const { return m_account.record.id(); }

private:
    int usualLevel() const { return m_account.record[Vrkuser::uroven]; }

    // Areas standing at the former usual level follow the change, and exceptions stay. Going from
    // 40 to 60 turns rows with 40 into 60 and leaves a row with 10 alone. The record already holds
    // the new level when this runs.
    void usualLevelChanged(const Value& former)
    {
        for (Record& area : m_areas.records)
            if (area[AreaLine::level] == former.integer())
                area.set(AreaLine::level, usualLevel());
    }

    Item restrictionsForm()
    {
        Items lines;
        for (const SettingInfo* key : restrictionKeys()) {
            // A missing key is added with its initial value, so saveUser receives all the
            // restriction keys. The two functions below keep a reference to this value, so entries
            // must not be removed from the map while the form is open.
            Value& value = m_account.restrictions.try_emplace(key, key->initial).first->second;
            // The caption is cut before " (1 =", as the options below spell out the meaning of the
            // numbers. A caption without that part is kept whole.
            Field line = field(
                key->caption.section(" (1 =", 0, 0), key->shape, [&value] { return value; },
                [&value](const Value& entered) { value = entered; });
            if (key->shape.type == Type::Integer) {
                line.options({{Restriction::None, "všechny"},
                              {Restriction::OnlyListed, "jen uvedené"},
                              {Restriction::ExceptListed, "kromě uvedených"}});
            }
            lines.push_back(line.lines(1));
        }
        lines.push_back(label("Kódy v seznamech oddělujte čárkou.", TextStyle::Quiet));
        return Form(lines);
    }

    bool ok() override
    {
        // Throws on a mismatch before the account has been touched.
        requireSamePassword(m_password, m_passwordAgain);
        // Both fields left empty mean that no new password is passed on.
        m_account.newPassword = m_password.isEmpty() ? std::nullopt : std::optional(m_password);
        // Rebuilt from nothing, so an area brought back to the usual level loses its entry. With a
        // usual level of 40, rows of 40, 10 and 40 store just the 10.
        m_account.levels.clear();
        for (const Record& area : m_areas.records)
            if (area[AreaLine::level] != usualLevel())
                m_account.levels[area[AreaLine::area]] = area[AreaLine::level];
        // Keeps the id for savedId(), which lets the list find a newly created user.
        m_account.record.set(Vrkuser::id, saveUser(oApp.company(), m_account));
        return true;
    }

    UserAccount m_account;
    Rows m_areas{AreaLine::table()};
    QString m_password;
    QString m_passwordAgain;
};

} // namespace

void editUsers(Aplikace& oApp)
{
    Company& company = oApp.company();
    // Checked before any user is read, so others get a refusal instead of the list.
    if (!company.oUPrava.isAdministrator())
        throw Refusal("Uživatele smí spravovat jen správce.", "Uživatelská práva");

    Rows users(Vrkuser::table());
    const auto read = [&] { users.load(company.db.select(Query(Vrkuser::table()).orderBy(Vrkuser::jmeno))); };
    // The list is read again even after a cancelled card, and the cursor is then put back by id,
    // since a changed name may have moved the row.
    const auto edit = [&](UserAccount account) {
        UserCard card(oApp, std::move(account));
        card.run(card.content());
        read();
        users.moveToId(card.savedId());
    };
    // Loads the whole account, as the row in the list has neither levels nor restrictions.
    const auto editCurrent = [&] { edit(loadUser(company, users.current()->id())); };
    const auto remove = [&] {
        if (company.oMsg.lAnoNe(QString("Vymazat uživatele %1?").arg((*users.current())[Vrkuser::jmeno]), false))
            removeUser(company, users.current()->id());
        read();
    };
    read();

    Dialog dialog(oApp, "Uživatelé");
    // The list has nothing of its own to confirm: cards save themselves on their OK and a removal
    // takes effect at once.
    dialog.okCaption.clear();
    dialog.cancelCaption = "Zavřít";
    dialog.size = {680, 360};
    dialog.moreButtons = {Button("&Nový…", [&] { edit({}); }), Button("&Opravit…", editCurrent),
                          Button("&Vymazat", remove)};
    dialog.run(
        Grid(users, {field(Vrkuser::jmeno), field(Vrkuser::celejmeno), field(Vrkuser::spravce), field(Vrkuser::uroven)})
            .readOnly()
            .onActivate(editCurrent));
}

void changePassword(Aplikace& oApp)
{
    QString former;
    QString password;
    QString again;
    Dialog dialog(oApp, "Změna hesla");
    dialog.onOk = [&] {
        // Compared first, so a mistyped new password never reaches changeOwnPassword.
        requireSamePassword(password, again);
        changeOwnPassword(oApp.company(), former, password);
        return true;
    };
    dialog.run(Form{passwordField("&Dosavadní heslo", former), passwordField("&Nové heslo", password),
                    passwordField("Heslo &znovu", again)});
}

// Two empty entries count as equal and pass, so a caller that needs a password has to check for
// that itself.
void requireSamePassword(const QString& password, const QString& again)
{
    if (password != again)
        throw Refusal("Heslo nebylo zadáno dvakrát stejně.");
}

} // namespace kolt

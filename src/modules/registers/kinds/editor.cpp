/*
 * Edits one document kind at a time and doubles as a picker for callers that want kinds of certain
 * groups. The record in work is header, and its fields depend on each other: the group decides
 * which series and columns fit, while series and branch correct one another. For tax records,
 * m_column holds the definition behind the column code, and setColumn writes the two together so
 * that the name and direction shown match the code.
 */
#include "registers/kinds/editor.h"

#include "app/pickers/accounts.h"
#include "app/pickers/codes.h"
#include "app/pickers/kinds.h"
#include "books/transfer/registers.h"
#include "company/keys/edition.h"
#include "company/keys/identity.h"
#include "registers/kinds/groups.h"
#include "registers/kinds/validation.h"
#include "schema/ledger.h"

namespace kolt {

frmCisDokl::frmCisDokl(Aplikace& oApp)
    : frmhlav(oApp, title, Cisdokl::table(), oApp.company().isPayroll() ? "CisJine" : "CisZakl"),
      taxRecords(company[lVrkDanEvid]), m_column(Uctosn::table())
{
    pickerArea = "";
    pickerCaption = "Vyhledejte druh dokladu:";
    shortCaption = "DOKL.ŘADA";
    sortBy(Cisdokl::druh);
    showTools({Tool::copydok, Tool::tisk, Tool::exdat});
    noun = nouns::zapis.inRegister("číselníku");
    offerTransfer(transfers::codeList(Cisdokl::table()));
}

void frmCisDokl::Init()
{
    if (const auto* choice = pickerDetails<KindChoice>())
        m_callersGroups = choice->groups();
    if (!isPicker())
        CisDok_1(company);
}

bool frmCisDokl::allows(Tool tool) const
{
    // A picker opened without a starting text can't be closed by fkonec while there is a record to
    // choose; an empty register may be left.
    const bool mustChoose = isPicker() && oParametry->start.isEmpty() && hasRecord();
    return tool == Tool::fkonec ? !mustChoose : frmhlav::allows(tool);
}

void frmCisDokl::pohyb()
{
    if (taxRecords)
        setColumn(header[Cisdokl::sloupec]);
}

void frmCisDokl::pridef()
{
    // With no caller's groups, value(0) yields an empty string, so the new kind starts without a
    // group.
    header.set(Cisdokl::skupina, m_callersGroups.value(0));
    header.set(Cisdokl::typorg, static_cast<int>(company[nVrkTypOrg])).set(Cisdokl::pobocka, company[nVrkPobocka]);
}

void frmCisDokl::defcopyrec()
{
    header.clear({Cisdokl::druh, Cisdokl::prihrano});
}

void frmCisDokl::editBegan()
{
    pohyb();
}

bool frmCisDokl::validace()
{
    return checkKind(*this);
}

Options frmCisDokl::groups() const
{
    Options options = kindGroups(company);
    // This only narrows the edition's list: a caller asking for "BP" in an edition without books
    // gets no options.
    if (!m_callersGroups.isEmpty())
        std::erase_if(options, [this](const Option& option) { return !m_callersGroups.contains(option.value.text()); });
    return options;
}

bool frmCisDokl::jeskupina()
{
    if (group().isEmpty())
        oMsg.Vystraha(noGroup, title);
    return !group().isEmpty();
}

// A kind and its series belong to the same branch.

std::optional<Record> frmCisDokl::series()
{
    return db.first(Cisrady::cisrada == header[Cisdokl::cisrada]);
}

std::optional<Value> frmCisDokl::pickSeries()
{
    const auto picked = pickRecord(oApp, numberSeries({group(), header[Cisdokl::pobocka]}), {});
    return picked ? std::optional(picked->value(Cisrady::cisrada)) : std::nullopt;
}

void frmCisDokl::seriesLeft()
{
    // The picker opens only when the typed series is unknown. The second lookup then sees a picked
    // code too, and the series imposes its branch on the kind.
    if (const auto picked = series() ? std::nullopt : pickSeries())
        header.setValue(Cisdokl::cisrada, *picked);
    if (const auto named = series())
        header.copy(*named, {Cisdokl::pobocka});
}

void frmCisDokl::branchChosen()
{
    // Here the branch wins, the reverse of seriesLeft: a series of another branch is dropped,
    // while an unknown code stays.
    if (const auto named = series(); named && (*named)[Cisrady::pobocka] != header[Cisdokl::pobocka])
        header.clear({Cisdokl::cisrada});
}

// An unknown account may be left in its field; the save refuses it.

std::optional<Value> frmCisDokl::pickAccount(const Value& typed)
{
    const auto picked = pickRecord(oApp, accounts(), typed.text());
    return picked ? std::optional(picked->value(Uctosn::ucet)) : std::nullopt;
}

void frmCisDokl::accountLeft(const Column<QString>& account)
{
    if (header[account].isEmpty() || db.exists(Uctosn::ucet == header[account]))
        return;
    if (const auto picked = pickAccount(header[account]))
        header.setValue(account, *picked);
}

// The column of tax records

bool frmCisDokl::hasColumn() const
{
    // With pohlzav ticked, "PP" has no column, but "FV" keeps its own because it is not a paying
    // group.
    return jenastaveni(group()) && !(paysDocuments(group()) && header[Cisdokl::pohlzav]);
}

QString frmCisDokl::columnName() const
{
    return m_column[Uctosn::nazev];
}

QString frmCisDokl::columnDirection() const
{
    // Only group "X" gives None. Its direction then comes from the column, and id 0 marks the
    // empty record that setColumn stores when it finds none.
    const MoneyDirection pv = jeprijem(group());
    if (pv == MoneyDirection::None && m_column.id() == 0)
        return "Příjem/Výdej";
    return (pv == MoneyDirection::None ? directionOf(m_column) : pv) == MoneyDirection::In ? "Příjem" : "Výdej";
}

void frmCisDokl::setColumn(const QString& code)
{
    header.set(Cisdokl::sloupec, code);
    m_column = db.first(Uctosn::ucet == code && journalColumns().filter).value_or(Record(Uctosn::table()));
}

void frmCisDokl::pickColumn(const Value& typed)
{
    // An empty group counts as income in jeprijem, so without this check the picker would offer
    // columns for a group nobody chose.
    if (!jeskupina())
        return;
    const auto picked = pickRecord(oApp, journalColumns(jeprijem(group())), typed.text());
    // Leaving the picker without a choice clears the column, whereas accountLeft keeps the typed
    // account.
    setColumn(picked ? (*picked)[Uctosn::ucet] : QString());
}

void frmCisDokl::columnLeft()
{
    const QString code = header[Cisdokl::sloupec];
    if (code.isEmpty() || db.exists(Uctosn::ucet == code && journalColumns(jeprijem(group())).filter))
        setColumn(code);
    else
        pickColumn(code);
}

void frmCisDokl::linkTicked()
{
    // Unticking does not bring the cleared column back.
    if (header[Cisdokl::pohlzav])
        setColumn({});
}

} // namespace kolt

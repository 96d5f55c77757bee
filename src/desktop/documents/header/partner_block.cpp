/*
 * Keeps the partner columns of a header in step with one partner record, `m_partner`. Typed
 * numbers, typed names and the picker all end in take(), which replaces that record, fills the
 * header and then calls the register's own callback. The account field lists the accounts of the
 * same record, so reload() has to run whenever the editor shows another document or begins an
 * edit. The two query buttons only read the header.
 */
#include "documents/header/partner_block.h"

#include "app/pickers/partners.h"
#include "app/public_registers/checks.h"
#include "base/text.h"
#include "books/fields.h"
#include "company/keys/user.h"
#include "schema/invoices.h"
#include "schema/partners.h"

namespace kolt {

PartnerBlock::PartnerBlock(frmhlav& editor, PartnerProfile profile)
    : m_editor(editor), m_header(editor.header), m_profile(std::move(profile)), m_partner(Cisico::table())
{}

// A number that finds nobody gives an empty record with id 0, which the other methods read as no
// partner. The refusal of the picker is forgotten here too, since it holds for one edit only.
void PartnerBlock::reload()
{
    m_emptyNumberDeclined = false;
    const QString ico = m_header[m_profile.ico];
    m_partner =
        (ico.isEmpty() ? std::nullopt : m_editor.db.first(Cisico::ico == ico)).value_or(Record(Cisico::table()));
}

QString PartnerBlock::pickerTooltip() const
{
    return m_profile.pickerTooltip.isEmpty() ? partners().tooltip : m_profile.pickerTooltip;
}

Field PartnerBlock::numberField(const QString& caption)
{
    Field number =
        field(caption, m_profile.ico)
            .onChange([this] { numberTyped(); })
            .picker(pickerTooltip(), [this](const Value& typed) { pick(typed.text(), m_header[m_profile.name]); });
    if (m_profile.picksWhenLeftEmpty)
        number.onLeave([this] { numberLeft(); });
    return number;
}

void PartnerBlock::numberLeft()
{
    // Nothing opens while the document is merely being read, once a number is there, or after the
    // user has already cancelled.
    if (!m_editor.isEditing() || !m_header[m_profile.ico].isEmpty() || m_emptyNumberDeclined)
        return;
    m_emptyNumberDeclined = !pick({}, m_header[m_profile.name]);
}

Field PartnerBlock::nameField(const QString& caption)
{
    return field(caption, m_profile.name)
        .onChange([this] { nameTyped(); })
        .picker(pickerTooltip(), [this](const Value& typed) { pick({}, typed.text()); });
}

// Three outcomes: an emptied number drops the partner and leaves the other header columns to
// `numberCleared`; a known one is taken at once; an unknown one opens the picker, unless the
// profile or the editor's `keepsUnknownCodes` prevents it.
void PartnerBlock::numberTyped()
{
    const QString ico = m_header[m_profile.ico];
    if (ico.isEmpty()) {
        reload();
        if (m_profile.numberCleared)
            m_profile.numberCleared();
    } else if (const auto partner = m_editor.db.first(Cisico::ico == ico)) {
        take(*partner, m_profile.taken);
    } else if (m_profile.picksUnknownNumber && !m_editor.keepsUnknownCodes) {
        // Cancelled, the picker leaves the typed number and the rest of the page as they were, for the save to refuse.
        pick(ico, m_header[m_profile.name]);
    }
}

// An emptied name only calls `nameCleared`, so the number and `m_partner` stay unless that
// callback changes them. A name that no partner has opens the picker, whatever
// `picksUnknownNumber` says.
void PartnerBlock::nameTyped()
{
    const QString name = m_header[m_profile.name].trimmed();
    if (name.isEmpty())
        return m_profile.nameCleared ? m_profile.nameCleared() : void();
    // The lookup returns just one of several namesakes, so without the test below, retyping the
    // name could swap the document's partner for another. The current partner is passed on as a
    // copy, because take() assigns to `m_partner`.
    const auto named = m_editor.db.first(Cisico::nazev == name);
    if (!named)
        return void(pick({}, name));
    // Of two partners with one name, the one who is on the document stays.
    take(m_partner.id() != 0 && name.startsWith(m_partner[Cisico::nazev].trimmed()) ? Record(m_partner) : *named,
         m_profile.takenByName ? m_profile.takenByName : m_profile.taken);
}

// Returns false when the picker was cancelled, in which case nothing in the header has changed;
// numberLeft() relies on that. A picked partner goes to `taken`, also when the search began from a
// typed name.
bool PartnerBlock::pick(const QString& ico, const QString& name)
{
    const Filter offered = m_profile.offered ? m_profile.offered() : Filter();
    const auto picked = pickPartner(
        m_editor.oApp, {.cDejIco = ico, .cDejNazev = name, .lSdluhem = m_profile.listsDebts, .cFilter = offered});
    if (picked)
        take(*picked, m_profile.taken);
    return picked.has_value();
}

// The callback comes last because it may count on the header and partner() already showing the new
// partner. Number and name are set for every register, the remaining columns through setIfKept().
void PartnerBlock::take(const Record& partner, const std::function<void(const Record&)>& taken)
{
    m_partner = partner;
    m_header.set(m_profile.ico, partner[Cisico::ico]).set(m_profile.name, partner[Cisico::nazev]);
    setIfKept(m_header, field::dic, partner[Cisico::dic]);
    setIfKept(m_header, field::platcedph, partner[Cisico::platcedph]);
    takeAccount(partner);
    taken(partner);
}

// Shared by take() and accountField(), so that the account number, IBAN, BIC and currency change
// together.
void PartnerBlock::takeAccount(const Record& account)
{
    setIfKept(m_header, field::ucet, account[Cisico::ucet]);
    setIfKept(m_header, field::iban, account[Cisico::iban]);
    setIfKept(m_header, field::bic, account[Cisico::bic]);
    setIfKept(m_header, field::menaorg, account[Cisico::mena]);
}

Query PartnerBlock::accounts() const
{
    return Cisicobu::id_hlava == m_partner.id();
}

Field PartnerBlock::accountField(const QString& caption)
{
    const auto listed = [this] {
        Options options{{QString(), ""}};
        // Read anew each time the options are asked for, so the list follows a change of partner.
        for (const Record& account : m_editor.db.select(accounts())) {
            const QString number = account[Cisicobu::ucet];
            options.push_back({number, joinFilled({number, account[Cisicobu::mena], account[Cisicobu::iban]}, "  ")});
        }
        return options;
    };
    const auto chosen = [this] {
        if (const auto account = m_editor.db.first(accounts().where(Cisicobu::ucet == m_header[field::ucet])))
            takeAccount(*account);
    };
    // Closed without a known partner, as the accounts are found by the partner's id.
    return field(caption, field::ucet).options(listed).onChange(chosen).enabledIf([this] {
        return m_partner.id() != 0;
    });
}

Button PartnerBlock::vatNumberQuery() const
{
    return Button({}, [this] { checkVatNumber(m_editor.oApp, m_header[field::dic]); })
        .icon("view-certificate")
        .tooltip("Dotaz do registru DIČ")
        .evenWhenReading()
        .enabledIf([this] { return m_editor.company[lVrkInternet]; });
}

Button PartnerBlock::insolvencyQuery() const
{
    return Button({}, [this] { checkInsolvency(m_editor.oApp, m_header[m_profile.ico]); })
        .icon("edit-find-user")
        .tooltip("Dotaz do insolvenčního rejstříku")
        .evenWhenReading()
        .enabledIf([this] { return m_editor.company[lVrkInternet]; });
}

} // namespace kolt

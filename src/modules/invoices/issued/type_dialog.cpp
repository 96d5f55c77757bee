/*
 * Asks how a new invoice is to be made: its type, warehouse, currency, rate and price options. The
 * dialog works directly on the caller's InvoiceChoice: the constructor replaces values that cannot
 * be offered with defaults, the fields edit it, and ok() drops what the chosen type does not take.
 * The register's profile and the company's settings decide which types are listed, and small
 * predicates on the current choice enable the fields that go with them.
 */
#include "app/dialogs/dialog.h"
#include "app/lookup.h"
#include "books/invoice/from_advances.h"
#include "books/invoice/from_notes.h"
#include "company/company_list.h"
#include "company/keys/currency.h"
#include "company/keys/defaults.h"
#include "company/keys/edition.h"
#include "company/keys/invoicing.h"
#include "company/keys/stock.h"
#include "company/restrictions.h"
#include "documents/header/currency_fields.h"
#include "invoices/issued/header/vat_type.h"
#include "invoices/issued/new_invoice.h"
#include "schema/code_lists.h"

#include <QDir>

namespace kolt {

namespace {

// The order counts: the radio buttons follow it, and the first type is the fallback when the
// caller's type is not offered. Each road therefore has to return at least one type.
std::vector<TypFa> offeredTypes(const Company& company, const InvoiceProfile& profile, OpenedFrom openedFrom)
{
    // A final invoice deducts the advances of a register that keeps deductions.
    const bool deducts = profile.deductions != nullptr;
    if (openedFrom == OpenedFrom::Receivables) {
        if (deducts)
            return {TypFa::TextovaPoh,
                    TypFa::Cenikova,
                    TypFa::BezRadku,
                    TypFa::DleZalohovePoh,
                    TypFa::DleTextoveZalohovePoh,
                    TypFa::DleViceZalohovychPoh};
        return {TypFa::TextovaPoh, TypFa::Cenikova, TypFa::BezRadku};
    }
    // This setting outranks what the register itself can do: with it, neither orders, delivery
    // notes nor advances are offered outside the receivables.
    if (company[llParKoltUcto])
        return {TypFa::Textova};
    // Returns early, so a register that bills received orders lists exactly these three types,
    // whatever its deductions or write-back say.
    if (profile.billsReceivedOrders)
        return {TypFa::Skladova, TypFa::Textova, TypFa::DleObjednavky};
    std::vector<TypFa> types{TypFa::Skladova, TypFa::Textova};
    // Invoices are made from the delivery notes of a register that marks them invoiced.
    if (profile.writeBack.issueNote)
        types.insert(types.end(), {TypFa::DleDodacihoListu, TypFa::DleViceDodacichListu, TypFa::Sberna});
    // Notes of another company need both the write-back of the register and the setting of the
    // company.
    if (profile.writeBack.issueNote && company[lvrkfakt2firm])
        types.insert(types.end(), {TypFa::DleDlJineFirmy, TypFa::DleViceDlJineFirmy, TypFa::SbernaJineFirmy});
    if (deducts)
        types.insert(types.end(), {TypFa::DleZalohove, TypFa::DleTextoveZalohove, TypFa::DleViceZalohovych});
    // The trade edition keeps no jobs to invoice.
    if (deducts && !company[llParKoltObchod])
        types.push_back(TypFa::DleZakazky);
    return types;
}

/// The type is made in one warehouse: its cards, or the received orders of that warehouse. A final invoice takes the
/// warehouse of its advance invoices.
bool isOfWarehouse(TypFa type)
{
    // Precedence matters here: the advance test narrows only the stock types, while a type made
    // from orders qualifies by itself.
    return (issuesStock(type) && !advanceRoadOf(type)) || type == TypFa::DleObjednavky;
}

/// The type may be limited to one warehouse; without one it takes the delivery notes of them all. Another
/// company's notes are of its own warehouses.
bool mayHaveWarehouse(TypFa type)
{
    return isOfWarehouse(type) || (isFromDeliveryNotes(type) && !takesOtherCompanysNotes(type));
}

/// The other companies of the installation, by name.
Options otherCompanies(const Company& company)
{
    // The list opens with an empty entry, so that the user can also choose no company.
    Options companies{{QString(), QString()}};
    // Folders are compared as QDir, not as text, so that two spellings of one path, such as with
    // and without a trailing slash, still count as the current company.
    for (const ListedCompany& listed : listedCompanies(company.installation))
        if (QDir(listed.folder) != QDir(company.sys_datapath1))
            companies.push_back({listed.folder, listed.name});
    return companies;
}

// Holds references to the company, the profile and the caller's choice, so all three must outlive
// the dialog.
class TypeDialog : public Dialog {
public:
    TypeDialog(Aplikace& oApp, const InvoiceProfile& profile, OpenedFrom openedFrom, InvoiceChoice& choice);

    Item content();

private:
    bool ok() override;
    bool isForeign() const { return !isHomeCurrency(m_company, m_choice.cMena); }
    bool needsWarehouse() const { return isOfWarehouse(m_choice.nTypFa); }
    bool takesWarehouse() const { return mayHaveWarehouse(m_choice.nTypFa); }
    bool mayPriceInCurrency() const { return isForeign() && !isWithoutRows(m_choice.nTypFa); }
    // Each predicate builds on the one before: conversion needs a foreign currency, a type with
    // rows, rows priced in that currency and a type that is not textual. Unticking the foreign
    // rows thus disables the conversion at once.
    bool mayConvertPrices() const { return mayPriceInCurrency() && m_choice.lRadkyCizi && !textova(m_choice.nTypFa); }
    bool mayIncludeVat() const { return choosesVatMethod(m_company, m_choice.nTypFa); }
    bool takesOtherCompany() const { return takesOtherCompanysNotes(m_choice.nTypFa); }
    // Overwrites whatever rate the choice held, also one typed by hand, with the listed rate of
    // the working date.
    void takeListedRate() { m_choice.nKurz = AppKody::dejkurz(m_company, m_choice.cMena, workingDate()); }
    void currencyChanged();
    void typeChanged();
    Field typeField();

    // Declared before m_types and m_warehouses, whose initializers read it; members are
    // initialized in the order of declaration.
    Company& m_company;
    const InvoiceProfile& m_profile;
    InvoiceChoice& m_choice;
    std::vector<TypFa> m_types;
    // One condition serves both the test of the preset warehouse and the list of options, so a
    // preset cannot be one that the list does not show.
    Filter m_warehouses;
    /// The warehouse chosen before a type that takes none, for a type that takes one again.
    QString m_warehouse;
};

TypeDialog::TypeDialog(Aplikace& oApp, const InvoiceProfile& profile, OpenedFrom openedFrom, InvoiceChoice& choice)
    : Dialog(oApp, "Vytvoření nové " + profile.nounGenitive), m_company(oApp.company()), m_profile(profile),
      m_choice(choice), m_types(offeredTypes(m_company, profile, openedFrom)),
      m_warehouses(allowedWarehouses(m_company).filter(Cisskl::sklad))
{
    // A type carried in by the caller may not belong to this register or to the place it was
    // opened from.
    if (std::ranges::count(m_types, choice.nTypFa) == 0)
        choice.nTypFa = m_types.front();
    if (choice.cSklad.isEmpty())
        choice.cSklad = m_company[cVrkZakSklad];
    // Tests the caller's warehouse and the default from the settings alike: a code that does not
    // exist or is not allowed is emptied, and the user has to choose.
    if (!m_company.db.exists(Cisskl::sklad == choice.cSklad && m_warehouses))
        choice.cSklad.clear();
    if (choice.cMena.isEmpty())
        choice.cMena = m_company[UcetniMena];
    // The rate can be looked up only once the currency is settled above.
    takeListedRate();
    // Runs last, on the final type and warehouse, so that the dialog opens in the same state as
    // after a change of type.
    typeChanged();
}

void TypeDialog::typeChanged()
{
    // A type that takes no warehouse shows none: its documents come from every warehouse.
    if (takesWarehouse()) {
        // A warehouse already chosen is kept; the remembered one fills only an empty field.
        if (m_choice.cSklad.isEmpty())
            m_choice.cSklad = m_warehouse;
    } else if (!m_choice.cSklad.isEmpty()) {
        // Moves the code out of the choice. For example, "01" goes to m_warehouse and the field
        // empties; a second type without a warehouse finds it empty and skips this branch, so "01"
        // is not overwritten; a type that takes one then gets "01" back.
        m_warehouse = std::exchange(m_choice.cSklad, {});
    }
}

void TypeDialog::currencyChanged()
{
    takeListedRate();
    // Each change of currency resets the flag, whatever the user had ticked: on for a foreign
    // currency, off for the home one.
    m_choice.lRadkyCizi = isForeign();
}

Field TypeDialog::typeField()
{
    Options types;
    for (const TypFa type : m_types)
        types.push_back({type, captionOf(m_profile, type)});
    return field("", m_choice.nTypFa, types::Choice<TypFa>).options(types).radio().onChange(&TypeDialog::typeChanged);
}

Item TypeDialog::content()
{
    // Worked out once, since the offered types are fixed by the constructor, and captured by value
    // because the lambda is kept in the returned item after this function ends.
    const bool hasStock = std::ranges::any_of(m_types, mayHaveWarehouse);
    // clang-format off
    return Stack{
        Group{"Typ fakturace", typeField()},
        Form{
            field("Sklad", m_choice.cSklad, types::Code(3))
                .options(optionsFrom(Query(Cisskl::table()).where(m_warehouses), Cisskl::sklad, Cisskl::nazev))
                .enabledIf(&TypeDialog::takesWarehouse).visibleIf([hasStock] { return hasStock; }),
            Row{field("Měna", m_choice.cMena, types::Code(3)).options(currencyOptions(m_company))
                    .onChange(&TypeDialog::currencyChanged),
                field("Kurz", m_choice.nKurz, types::Rate).enabledIf(&TypeDialog::isForeign)},
            field("Řádky faktury v cizí měně", m_choice.lRadkyCizi, types::Flag)
                .enabledIf(&TypeDialog::mayPriceInCurrency),
            field("Přepočet z CZK", m_choice.lCMzCZK, types::Flag).enabledIf(&TypeDialog::mayConvertPrices),
            field("Ceny včetně DPH", m_choice.lsDPH, types::Flag).enabledIf(&TypeDialog::mayIncludeVat),
            field("Firma", m_choice.lcSelectedFirm, types::Name(254)).options(otherCompanies(m_company))
                .enabledIf(&TypeDialog::takesOtherCompany)
                .visibleIf([this] { return std::ranges::any_of(m_types, takesOtherCompanysNotes); }),
            field("Opravný doklad", m_choice.lDobropis, types::Flag)
                .visibleIf([&profile = m_profile] { return profile.hasCreditNotes; }),
        },
    };
    // clang-format on
}

bool TypeDialog::ok()
{
    // Only types made in one warehouse are held to this, and the setting lifts it. A type made
    // from delivery notes may leave the field empty, which means all warehouses.
    if (needsWarehouse() && m_choice.cSklad.isEmpty() && !m_company[lVrkSklSD1])
        throw Refusal("Sklad musí být vyplněn!");
    // Holds for the home currency too, where the field is disabled and the rate is the one that
    // was looked up.
    if (m_choice.nKurz <= 0)
        throw Refusal(missingRateWarning);
    if (!takesWarehouse())
        m_choice.cSklad.clear();
    // A disabled field keeps its last value, so a company picked under an earlier type has to be
    // dropped here.
    if (!takesOtherCompany())
        m_choice.lcSelectedFirm.clear();
    // The masks can only clear a flag, never set one: a ticked flag survives just where its field
    // is enabled for the final type and currency.
    m_choice.lRadkyCizi &= mayPriceInCurrency();
    m_choice.lsDPH &= mayIncludeVat();
    return true;
}

} // namespace

bool Dlg_Poh1(Aplikace& oApp, const InvoiceProfile& profile, OpenedFrom openedFrom, InvoiceChoice& choice)
{
    TypeDialog dialog(oApp, profile, openedFrom, choice);
    return dialog.run(dialog.content());
}

} // namespace kolt

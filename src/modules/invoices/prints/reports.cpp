/*
 * Decides how an invoice is printed: with which options it starts, and which report and title it
 * gets. pre_fakt turns the company's settings into the options of one print. invoiceReport and
 * mailedInvoiceReport then condense the options, the invoice and the VAT status into a Choice and
 * pick the report's name from it, for paper and for e-mail. In both, a register with reports of
 * its own is settled first by ownReport.
 */
#include "books/currency.h"
#include "books/fields.h"
#include "books/invoice/profile.h"
#include "company/company.h"
#include "company/keys/vat.h"
#include "invoices/issued/invoicing_types.h"
#include "invoices/prints/invoice_form.h"
#include "schema/partners.h"

namespace kolt {

namespace {

constexpr auto invoiceTitle = "Faktura";
constexpr auto cumulatedTitle = "Kumulovaná faktura";

// The facts that the report names hang on. `cumulated` only steers the choice, while the other
// three are also passed on in the InvoiceReport by `named`.
struct Choice {
    bool hasRows;
    bool cumulated;
    bool paysVat;
    bool narrow;
};

InvoiceReport named(const Choice& choice, QString name, QString title = invoiceTitle)
{
    return {std::move(name), std::move(title), choice.hasRows, choice.paysVat, choice.narrow};
}

// `narrow` is set by the narrow layout or by the character printer, so a basic layout sent to a
// character printer counts as narrow too.
Choice choiceOf(Company& company, const Record& invoice, const InvoicePrint& print)
{
    return {.hasRows = !isWithoutRows(invoicingType(invoice)),
            .cumulated = print.lVrkTiskKumul,
            .paysVat = company[lVrkPlatceDph],
            .narrow = print.nVrkTiskFakt == InvoiceLayout::Narrow || print.lVrkTiskZnakovy};
}

/// The euro conversion as the settings ask it of the invoice's currency.
bool convertsToEuro(Company& company, const Record& invoice)
{
    // An invoice already in euros has nothing to convert, whatever the settings say. Otherwise the
    // home currency and foreign currencies have a setting each.
    if (invoice[field::mena] == "EUR")
        return false;
    return isHomeCurrency(company, invoice[field::mena]) ? company[lVrkEuroPrepo] : company[lVrkEuroPrepo_z];
}

/// A register whose print is not chosen by layout has its two reports, with the VAT breakdown for a VAT payer and
/// without it, titled by its noun.
std::optional<InvoiceReport> ownReport(const Choice& choice, const Record& invoice)
{
    const InvoiceProfile& profile = *invoiceProfileOf(invoice.table());
    if (profile.reports.chosenByLayout)
        return std::nullopt;
    return named(choice, choice.paysVat ? profile.reports.withBreakdown : profile.reports.withoutBreakdown,
                 capitalized(profile.noun));
}

} // namespace

// A customer counts as domestic unless a country other than "CZ" is on record: "SK" gives Foreign,
// while a blank IČO, an unknown customer or an empty country gives Domestic.
CustomerKind customerKindOf(Company& company, const Record& invoice)
{
    const QString ico = invoice[field::icoodb];
    const QString country = ico.isEmpty() ? QString() : company.db.value(Cisico::kod2, Cisico::ico == ico).text();
    return country.isEmpty() || country == "CZ" ? CustomerKind::Domestic : CustomerKind::Foreign;
}

InvoicePrint pre_fakt(Company& company, const Record& invoice)
{
    // Designated initializers have to follow the order in which InvoicePrint declares its members.
    // lTiskKc is not set from the settings here and keeps its default.
    return {.nVrkMutace = company[nVrkMutace],
            .nVrkTiskFakt = company[nVrkTiskFakt],
            .lVrkTiskKumul = company[lVrkFaTiskKumul],
            .lVrkTiskNenu = company[lVrkFaTiskNenu],
            .lVrkTiskFvy = company[lVrkTiskFvy],
            .lVrkTiskZnakovy = company[lVrkTiskZnakovy],
            .lVrkTiskQR = company[lVrkTiskQR],
            .lVrkTiskQRop = company[lVrkTiskQRop],
            .lVrkEuroPrepo = convertsToEuro(company, invoice)};
}

InvoiceReport invoiceReport(Company& company, const Record& invoice, const InvoicePrint& print)
{
    const Choice choice = choiceOf(company, invoice, print);
    if (const auto own = ownReport(choice, invoice))
        return *own;
    const bool characterPrinter = print.lVrkTiskZnakovy;
    const bool narrow = print.nVrkTiskFakt == InvoiceLayout::Narrow;
    if (choice.hasRows) {
        if (choice.cumulated)
            return choice.paysVat ? named(choice, "Fakk_roz") : named(choice, "Fakk_bez", cumulatedTitle);
        if (!choice.paysVat)
            return named(choice, "Fakt_bez");
        // The character printer takes precedence over the layout: a VAT payer's invoice with rows,
        // not cumulated, gets "Fakt_rzz" on it even in the narrow layout, and "Fakt_uzk" only on
        // other printers.
        return named(choice, characterPrinter ? "Fakt_rzz" : narrow ? "Fakt_uzk" : "Fakt_roz");
    }
    if (!choice.paysVat)
        return named(choice, "Fakt_beR", choice.cumulated ? cumulatedTitle : invoiceTitle);
    if (choice.cumulated)
        return named(choice, "Fakt_roR");
    return named(choice, characterPrinter ? "Fakt_rzR" : narrow ? "Fakt_uzR" : "Fakt_roR");
}

InvoiceReport mailedInvoiceReport(Company& company, const Record& invoice, const InvoicePrint& print)
{
    Choice choice = choiceOf(company, invoice, print);
    // A mailed invoice does not go to the character printer, so the width that choiceOf derived
    // from it is replaced by the layout alone. This has to come before ownReport, which copies
    // `narrow` into its result.
    choice.narrow = print.nVrkTiskFakt == InvoiceLayout::Narrow;
    if (const auto own = ownReport(choice, invoice))
        return *own;
    if (choice.hasRows) {
        if (choice.cumulated)
            return named(choice, choice.paysVat ? "Fakk_roz" : "Fakk_bez");
        if (!choice.paysVat)
            return named(choice, "Fakt_bez");
        return named(choice, choice.narrow ? "Fakt_uzk" : "Fakt_roz");
    }
    if (choice.cumulated)
        return named(choice, choice.paysVat ? "Fakk_roR" : "Fakk_beR");
    if (!choice.paysVat)
        return named(choice, "Fakt_beR");
    return named(choice, choice.narrow ? "Fakt_uzR" : "Fakt_roR");
}

} // namespace kolt

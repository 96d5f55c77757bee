#pragma once

#include "books/invoice/document.h"
#include "books/vat/vat_rates.h"

// The checks of an invoice before its save that need no question, in the words that its window shows. A window runs
// them among its questions, in the order of its checks; a save without a window runs them all at once.

namespace kolt {

/// The dates of entry, issue and maturity.
QStringList refusedTermDates(const Record& header);
/// The kind: given, and one of the register's kinds.
QStringList refusedKind(InvoiceDocument document);
/// The VAT type of the header.
QStringList refusedVatType(const Record& header);
/// The date of the taxable supply, or of the correction on a credit note.
QStringList refusedSupplyDate(InvoiceDocument document);
/// How an invoice comes to be saved, which decides what it needs.
enum class InvoiceOrigin {
    Typed,   ///< by its window or a builder, which issue its stock
    Package, ///< from a package or a file, which issue none, so that its rows need no warehouse
};

/// The payment form, the rate of a foreign invoice, and codes that name nothing: centre, warehouse, job, partner. The
/// archive keeps centres and jobs that are no longer listed. The partner and the warehouse of another company's
/// delivery notes are that company's, and are not looked for here.
QStringList refusedCodes(InvoiceDocument document, bool archive, bool notesElsewhere = false,
                         InvoiceOrigin origin = InvoiceOrigin::Typed);

/// The deducted advances: each adds up and has both its amounts, and none takes more from a rate than the invoice
/// bills at it, where the rate changed since the advance was paid.
QStringList refusedDeductions(InvoiceDocument document);
/// Payments that lack their amount in one of the two currencies.
QStringList refusedPayments(InvoiceDocument document);
/// A new invoice that takes its customer over the credit limit. Whether that stops the save, the settings say.
bool exceedsCredit(InvoiceDocument document, bool isNew);
inline constexpr auto creditExceeded = "Odběratel překročil svůj kredit!";

/// The supply code and the country of registration that the VAT document type asks for.
QStringList refusedSupplyCode(const Record& header);
/// The rates that the invoice admits on its VAT date, or in its EU country of registration.
VatRates admittedRates(InvoiceDocument document);
/// Amounts in the first reduced rate while it is the same as the basic one.
QStringList refusedReducedSlot(InvoiceDocument document, const VatRates& rates);
/// Rows at a rate that the invoice does not admit.
QStringList refusedRowRates(InvoiceDocument document, const VatRates& rates);
/// A deducted advance in the second reduced rate after that rate was abolished.
QStringList refusedAbolishedRate(InvoiceDocument document);

/// Prices that include VAT under reverse charge, where the customer assesses the VAT.
QStringList refusedGrossPrices(const Record& header);
inline constexpr auto grossPricesUnderReverseCharge = "Pro typ ceny s DPH nelze použít typ daňového dokladu \"ZZ\"!";
/// A foreign invoice whose breakdown is typed by hand, in crowns too, where the crowns do not add up to the amount
/// to pay.
QStringList refusedHomeBreakdown(InvoiceDocument document);
/// A sale to be registered on a day other than the working date.
QStringList refusedRegistrationDate(InvoiceDocument document);

/// The day from which there is no second reduced rate.
inline Date secondReducedRateEnd()
{
    return {2024, 1, 1};
}

/// All of them, in the window's order. A new invoice needs no number yet: the save gives it its own.
QStringList invoiceRefusals(InvoiceDocument document, bool isNew, InvoiceOrigin origin = InvoiceOrigin::Typed);

} // namespace kolt

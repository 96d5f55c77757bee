#pragma once

#include "books/invoice/document.h"
#include "store/filter.h"

// A final invoice made from issued advance invoices: their customer and terms, their rows or breakdown, and the
// advances that their payments give it to deduct. The builder fills a new invoice that has its defaults, and the
// caller shows or saves it as any new invoice; nothing here writes a record.

namespace kolt {

/// How a new invoice takes its advance invoices.
enum class AdvanceRoad {
    One,     ///< the final invoice of one advance invoice
    Text,    ///< a text advance invoice, whole or a part of it
    Several, ///< the final invoice of several advance invoices of one customer
};

/// The road of an invoicing type; nothing for a type that is not made from advance invoices.
std::optional<AdvanceRoad> advanceRoadOf(TypFa type);

/// The advance invoices that a new invoice of the road may be made from: of the types that the road takes, and, for
/// a user restricted to warehouses in a company whose invoices write off stock, of the allowed warehouses only,
/// compared as whole codes. A cancelled one is offered alone, not among several.
Filter advanceInvoicesFor(Company& company, AdvanceRoad road, bool fromReceivables);

/// The advance invoice that a picker returned, read again; a Refusal when its number is empty, when it is gone or
/// when it has another number now.
Record pickedAdvanceInvoice(Database& db, Id id, const QString& number);

/// The invoices made from the advance invoice so far, in the order of their numbers: a text advance invoice may be
/// invoiced in parts, and each part names it among its sources, though the advance invoice names the last alone.
Records finalInvoicesOf(Database& db, const Record& advanceInvoice);

/// The customer's advance invoices that a final invoice of several may take: not cancelled, in the currency and with
/// the foreign-rows flag of the new invoice.
Filter customersAdvanceInvoices(const QString& customer, const QString& currency, bool rowsInCurrency);

/// Fills a new invoice, which has its defaults, from advance invoices in the order given: the header from the first,
/// the rows of all, each among the sources, and the deductions of what their payments paid. The text road scales the
/// rows and the breakdown by `share`, the part of the advance invoice that is invoiced now, and deducts at most what
/// the invoice asks, so that a later part deducts the rest. The invoice is summed.
void buildFromAdvances(InvoiceDocument document, const Records& advanceInvoices, AdvanceRoad road,
                       const Decimal& share = Decimal(1));

/// Appends a deduction for each payment of the advance invoices that can be followed to the paying bank or cash
/// row: drawing on the tax advance that the row gave, else on the row itself as a base at the zero rate. A row that
/// another invoice already deducts gives nothing more, and a tax advance drawn in full stands at nought. Up to `limit`
/// in all, when it is given. Sums the deductions into the header.
void carryAdvancePayments(InvoiceDocument document, const Records& advanceInvoices,
                          std::optional<Decimal> limit = std::nullopt);

} // namespace kolt

#pragma once

#include "books/invoice/document.h"
#include "store/filter.h"

// Received orders belong to a stock part that this system does not keep: it reads them and bills them by advance
// invoices, and never writes them.

namespace kolt {

/// The received orders of the warehouse and currency that a new advance invoice is made in.
Filter ordersToBill(const QString& warehouse, const QString& currency);

/// The order that the picker returned, read again; a Refusal when it has no number, is gone or has another number.
Record pickedOrder(Database& db, Id id, const QString& number);

/// Fills a new advance invoice, which has its defaults, from a received order: the order's terms and customer, one
/// row for each order row that no invoice has billed yet, and the order among its sources. The order's rows stay
/// open, so it can be billed again. The caller sums the invoice.
void billOrder(InvoiceDocument document, const Record& order);

} // namespace kolt

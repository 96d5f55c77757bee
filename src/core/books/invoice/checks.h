#pragma once

#include "books/invoice/document.h"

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
/// The payment form, the rate of a foreign invoice, and codes that name nothing: centre, warehouse, job, partner. The
/// archive keeps centres and jobs that are no longer listed.
QStringList refusedCodes(InvoiceDocument document, bool archive);

/// All of them, in the window's order. A new invoice needs no number yet: the save gives it its own.
QStringList invoiceRefusals(InvoiceDocument document, bool isNew);

} // namespace kolt

#pragma once

#include "books/invoice/document.h"

// What the deducted advances of an invoice draw on: tax advances, and the rows of bank statements and cash documents
// that were paid in advance without a tax document.

namespace kolt {

class Locks;

/// What the deductions draw on a tax advance, in the accounting currency.
Decimal drawnBy(const Records& deductions, Id advance);

/// What all invoices draw on a tax advance, this one with the deductions that it has now.
Decimal drawnByAll(InvoiceDocument document, Id advance);

/// Refuses deductions that draw more on a tax advance than it has, where they draw more on it than `before` did.
void requireNotOverdrawn(InvoiceDocument document, const Records& before, Id advance);

/// Locks what the deductions draw on, or drew on `before`, and refuses an advance that others have drawn on meanwhile.
void lockDrawn(InvoiceDocument document, const Records& before, Locks& locks);

/// Gives the deductions the invoice's number, date and currency, before they are written.
void stampDeductions(InvoiceDocument document);

/// Tells the records that the deductions of an invoice draw on, now and `before`, what it draws on them now; after
/// its rows are written.
void drawOnAdvances(Company& company, const Record& invoice, const Records& before, const Records& now);

/// The same, for an invoice that is being saved.
void writeDrawing(InvoiceDocument document, const Records& before);

/// Frees what the deductions of an invoice that is being deleted drew on.
void releaseDrawing(Company& company, const Record& invoice, const Records& deductions);

} // namespace kolt

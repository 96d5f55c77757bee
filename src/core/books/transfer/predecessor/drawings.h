#pragma once

#include "books/transfer/predecessor/loader.h"

// The predecessor keeps at most one tax advance deducted on an invoice, issued or received, in the invoice's own
// header, and the advance names the invoice that drew it. Here an invoice's deductions are records of their own, linked
// to the tax advance where the two agree on what was drawn.

namespace kolt::predecessor {

/// Notes what the loaded invoice deducts, so that the predecessor's invoices are read once.
void noteDeduction(Run& run, const SourceRecord& source, const Record& invoice);
/// After the loaders, the deductions of the issued invoices noted, then those of the received ones.
void drawIssuedTaxAdvances(Run& run);
void drawReceivedTaxAdvances(Run& run);
/// The older layout keeps the deductions in crowns alone: each is in crowns at the rate 1, and each invoice that has
/// any takes their sums into its advance columns.
void sumDeductions(Run& run);
/// The same for the received invoices, whose advance columns keep the total alone.
void sumReceivedDeductions(Run& run);

} // namespace kolt::predecessor

#pragma once

#include "books/transfer/predecessor/loader.h"

// The predecessor keeps at most one tax advance deducted on an issued invoice, in the invoice's own header, and the
// advance names the invoice that drew it. Here an invoice's deductions are records of their own, linked to the tax
// advance where the two agree on what was drawn.

namespace kolt::predecessor {

/// Notes what the loaded invoice deducts, so that the predecessor's invoices are read once.
void noteDeduction(Run& run, const SourceRecord& source, const Record& invoice);
/// After the loaders, the deductions of the invoices noted.
void drawTaxAdvances(Run& run);
/// Sets the invoice's advance columns to the sums of its deductions, where it has any: the older layout keeps none.
void sumDeductions(Run& run, Record& invoice);

} // namespace kolt::predecessor

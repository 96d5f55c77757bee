#pragma once

#include "books/invoice/profile.h"
#include "books/vat/vat_rates.h"

namespace kolt {

/// Refuses a VAT code that the document does not admit on the row, and puts any other into its stored form.
void acceptRowRate(Company& company, const Record& header, Date rateDate, Record& row);

/// Whether a row may have its own VAT document type beside its rate and the header's type.
bool rowTypeFits(const Record& header, const Record& row);

/// Why the invoice is not to be printed, where its stored breakdown is not the one that its rows give: the differences
/// in the words that its window tells. Empty where it may be printed.
QString ZmenaVRozpisu(Company& company, const Record& invoice, const Records& rows);

} // namespace kolt

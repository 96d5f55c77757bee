#pragma once

#include "books/invoice/profile.h"
#include "books/vat/vat_rates.h"

namespace kolt {

/// Refuses a VAT code that the document does not admit on the row, and puts any other into its stored form.
void acceptRowRate(Company& company, const Record& header, Date rateDate, Record& row);

/// Whether a row may have its own VAT document type beside its rate and the header's type.
bool rowTypeFits(const Record& header, const Record& row);

/// True, after telling the user, when the stored breakdown is not the one that the rows give, so that the invoice is
/// not to be printed.
bool ZmenaVRozpisu(Company& company, const Record& invoice, const Records& rows);

} // namespace kolt

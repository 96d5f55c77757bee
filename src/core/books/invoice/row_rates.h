#pragma once

#include "books/invoice/profile.h"
#include "books/vat/vat_rates.h"

namespace kolt {

/// Where a row's rate is typed. The two places check it alike but for a few points.
enum class RateEntry {
    /// The rates in force on the rate date; outside VAT, exempt and zero pass without the country of registration;
    /// a row of its own VAT document type takes the rates that go with it and the invoice's type.
    Grid,
    /// The rates of the settings; every code needs the country's rates under a registration in another state; a row
    /// of its own VAT document type takes "os" alone. The list of rates names them in its own words.
    Panel,
    /// The detail panel of an advance invoice: the rates in force on the rate date, as its grid and its save take
    /// them; outside VAT, exempt and zero pass at once; the row's VAT document type is not its concern. Its list
    /// names another state's rates as the panel does, and the home ones as the grid does.
    AdvancePanel,
};

/// Refuses a VAT code that the document does not admit on the row, and puts any other into its stored form.
void acceptRowRate(Company& company, const Record& header, Date rateDate, Record& row, RateEntry entry);

/// Whether a row may have its own VAT document type beside its rate and the header's type.
bool rowTypeFits(const Record& header, const Record& row);

/// Why the invoice is not to be printed, where its stored breakdown is not the one that its rows give: the differences
/// in the words that its window tells. Empty where it may be printed.
QString ZmenaVRozpisu(Company& company, const Record& invoice, const Records& rows);

} // namespace kolt

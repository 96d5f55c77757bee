#pragma once

#include "app/outputs/chart_window.h"

namespace kolt {

class Company;

/// The charts of the receivables from issued invoices. `listed` are the invoices on the list, whose dates are the
/// period of the first two; the amounts are those of all invoices and their payments.
std::vector<ChartEntry> receivableCharts(Company& company, const Query& listed);

} // namespace kolt

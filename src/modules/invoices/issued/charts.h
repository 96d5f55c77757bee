#pragma once

#include "app/outputs/chart_window.h"

namespace kolt {

class Company;
struct InvoiceProfile;

/// The charts of the receivables from a register of issued invoices. `listed` are the invoices on the list, whose
/// dates are the period of the first two; the amounts are those of all its invoices and their payments.
std::vector<ChartEntry> receivableCharts(Company& company, const InvoiceProfile& profile, const Query& listed);

} // namespace kolt

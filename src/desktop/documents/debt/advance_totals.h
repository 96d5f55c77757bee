#pragma once

#include "reports/totals.h"

namespace kolt {

class Company;

/// The totals window of advance invoices, issued or received, all in crowns: what is to pay, what was paid and what of
/// it overpaid the paid ones, what remains, then the bases and taxes under the rates of the settings.
TotalsLines advanceTotals(const Company& company);

} // namespace kolt

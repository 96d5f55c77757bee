#pragma once

namespace kolt {

class Company;

/// An advance that an invoice deducts straight from a bank or cash row is linked both ways by ids. This joins such
/// rows and deductions again, by the invoice's number, after either side was imported.
void relinkDeductedAdvances(Company& company);

} // namespace kolt

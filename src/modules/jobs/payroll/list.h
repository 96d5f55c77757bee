#pragma once

namespace kolt {

class Catalogue;

/// The payroll closings, which the payroll books write: a list to look at and pick from.
void addPayrollClosings(Catalogue& catalogue);

} // namespace kolt

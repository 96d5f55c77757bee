#pragma once

namespace kolt {

class Company;
class frmCisDokl;

/// The check before a save. It tells the user every fault, and is true when there is none.
bool checkKind(frmCisDokl& editor);

/// Warns of the kinds whose documents cannot be numbered because their series is missing.
void CisDok_1(Company& company);

} // namespace kolt

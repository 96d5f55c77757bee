#pragma once

#include "support/fingerprint.h"

#include <functional>

// What the fuzz targets that import into a company share: each input is imported within a transaction that is
// rolled back after, so that the next input finds the same company.

namespace kolt {

class Company;

/// Ends the run as a fault that the sanitizers cannot see, so that the fuzzer keeps the input that caused it.
[[noreturn]] void fault(const QString& what);

/// Runs the import, which gives whether it took what it was given, and rolls it back. Having taken it, the company
/// must have sound books; having refused, by its answer or by an Error, it must be exactly as it was (`before`).
void importRolledBack(Company& company, const Fingerprint& before, const std::function<bool()>& import);

} // namespace kolt

#pragma once

#include <QStringList>

namespace kolt {

class Company;

/// Checks what must always hold in a company's books, and returns a line for each breach. It reads everything and
/// writes nothing.
QStringList violatedInvariants(Company& company);

} // namespace kolt

#pragma once

#include "store/record.h"

namespace kolt {

class Company;

/// Moves the rows from the VAT rates of one EU country to those of another; an empty code stands for the home rates of
/// today. A rate that has no counterpart becomes blank. The caller recomputes the document.
void ZmenaKodSazEu(Company& company, Records& rows, const QString& country, const QString& former);

} // namespace kolt

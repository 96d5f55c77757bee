#pragma once

#include "base/date.h"

#include <QString>

#include <functional>

namespace kolt {

class Company;

/// Sets every partner's debts, usable credit and last contact from the issued and received invoices and the other
/// receivables and payables, as they stand on `day`, within the caller's transaction. Set-based: a few statements for
/// each register, however many partners there are. `step` is told what is being done, from the first of the steps.
void recomputeDebts(Company& company, Date day, const std::function<void(const QString& step)>& step = {});
/// The number of steps that it tells.
int stepsOfDebtRecomputation();

} // namespace kolt

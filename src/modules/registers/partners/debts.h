#pragma once

#include "base/date.h"

#include <QString>

#include <functional>

namespace kolt {

class Aplikace;
class Company;

/// Sets every partner's debts, usable credit and last contact from the documents, as they stand on `day`. Set-based:
/// a few statements for each register of documents, however many partners there are.
void recomputeDebts(Company& company, Date day, const std::function<void(const QString& step)>& step = {});

/// The same as a run of its own, under a lock of the whole register; it tells why when it cannot start.
void CisIco_1(Aplikace& oApp);

} // namespace kolt

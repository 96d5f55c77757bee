#pragma once

#include <QString>

namespace kolt {

class Company;

/// Starts the outside accounting and tax guide on the synthetic account.
void ostrak(const Company& company, const QString& ucet);

} // namespace kolt

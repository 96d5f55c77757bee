#pragma once

#include "ui/layout.h"

namespace kolt {

class Company;

/// The button that opens the outside accounting guide on an account. It works also while the record is only read.
Item accountingGuideButton(const Company& company, std::function<QString()> account,
                           const QString& title = "Ostrak - Účetní a daňový průvodce");

} // namespace kolt

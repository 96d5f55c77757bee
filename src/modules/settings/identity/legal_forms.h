#pragma once

#include <QString>

#include <map>

namespace kolt {

/// The names of the statistical office's legal forms by their codes. A few rare ones have only a code.
const std::map<QString, QString>& legalForms();

} // namespace kolt

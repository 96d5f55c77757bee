#pragma once

#include <QString>

namespace kolt {

/// The name of this computer.
QString sys_dej_computername();

} // namespace kolt

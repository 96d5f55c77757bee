#pragma once

#include <QString>

namespace kolt {

/// The name of this computer.
QString sys_dej_computername();
/// The login name of the operating system's user.
QString sys_dej_username();

} // namespace kolt

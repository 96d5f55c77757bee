#include "platform/machine.h"

#include <QSysInfo>

namespace kolt {

QString sys_dej_computername()
{
    return QSysInfo::machineHostName();
}

QString sys_dej_username()
{
    return qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
}

} // namespace kolt

/*
 * Asks Qt for the host name of the machine.
 */
#include "platform/machine.h"

#include <QSysInfo>

namespace kolt {

QString sys_dej_computername()
{
    return QSysInfo::machineHostName();
}

} // namespace kolt

#include "company/installation.h"

#include <QDir>

namespace kolt {

Installation::Installation(const QString& folder, MessageDisplay display, Clock clock)
    : folder(folder), display(std::move(display)), clock(std::move(clock)), oAConfig(folder + "/kolt.ini")
{
    QDir().mkpath(folder);
}

} // namespace kolt

/*
 * Takes over the services handed in and derives the settings path from the folder.
 */
#include "company/installation.h"

#include <QDir>

namespace kolt {

Installation::Installation(const QString& folder, MessageDisplay display, Clock clock, std::shared_ptr<Desktop> desktop,
                           std::shared_ptr<Keychain> keychain)
    : folder(folder), display(std::move(display)), clock(std::move(clock)), desktop(std::move(desktop)),
      secrets(std::move(keychain)), oAConfig(folder + "/kolt.ini")
{
    // Creates missing parents too; an existing folder is fine.
    QDir().mkpath(folder);
}

} // namespace kolt

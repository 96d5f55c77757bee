#pragma once

#include "company/messages.h"
#include "company/settings.h"
#include "platform/desktop.h"
#include "platform/secrets.h"

namespace kolt {

using Clock = std::function<DateTime()>;

/// What the program has before any company is open, and what every company is given of the world outside it.
struct Installation {
    Installation(const QString& folder, MessageDisplay display, Clock clock,
                 std::shared_ptr<Desktop> desktop = systemDesktop(),
                 std::shared_ptr<Keychain> keychain = systemKeychain());

    /// Where the installation's settings, its list of companies and its log lie.
    const QString folder;
    const MessageDisplay display;
    const Clock clock;
    const std::shared_ptr<Desktop> desktop;
    Secrets secrets;
    /// The installation's settings.
    Settings oAConfig;
};

} // namespace kolt

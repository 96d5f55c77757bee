#pragma once

#include "company/messages.h"
#include "company/settings.h"

namespace kolt {

using Clock = std::function<DateTime()>;

/// What the program has before any company is open, and what every company is given of the world outside it.
struct Installation {
    Installation(const QString& folder, MessageDisplay display, Clock clock);

    /// Where the installation's settings, its list of companies and its log lie.
    const QString folder;
    const MessageDisplay display;
    const Clock clock;
    /// The installation's settings.
    Settings oAConfig;
};

} // namespace kolt

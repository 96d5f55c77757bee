#pragma once

#include "company/setting.h"

namespace kolt {

/// The user may use web registers, links and e-mail.
KOLT_SETTING(lVrkInternet, Flag, User, true, "Připojení k Internetu")
/// Amounts are shown with their thousands grouped.
KOLT_SETTING(lvrkTisice, Flag, User, true, "Oddělovat tisíce mezerou")

} // namespace kolt

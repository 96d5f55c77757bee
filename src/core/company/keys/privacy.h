#pragma once

#include "company/setting.h"

namespace kolt {

/// Printing, exporting and selecting partners needs the level for personal data.
KOLT_SETTING(lvrkgdpr, Flag, Installation, false, "Režim GDPR (tisk, export a výběr organizací jen s úrovní práv 85)")

} // namespace kolt

#pragma once

#include "company/setting.h"

namespace kolt {

/// The folder that a print or an export was last saved to.
KOLT_SETTING(cSlozkaVystupu, Memo, Installation, "", "Složka pro uložené sestavy a exporty")

/// Whether a saved print or export is opened at once.
KOLT_SETTING(lOtevritVystup, Flag, Installation, false, "Po uložení soubor otevřít")

} // namespace kolt

#pragma once

#include "company/setting.h"

namespace kolt {

/// The attachments folder.
KOLT_SETTING(cVrkMMdir, Memo, Company, "", "Složka příloh (prázdná = MEDIA ve složce firmy)")
/// Where the choice of a transfer folder opens.
KOLT_SETTING(cVrkPrenosAdr, Memo, Company, "", "Složka pro přenos dat")
/// Where payment orders are written.
KOLT_SETTING(cVrkPrikazAdr, Memo, Company, "", "Složka příkazů k úhradě")

} // namespace kolt

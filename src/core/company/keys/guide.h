#pragma once

#include "company/setting.h"

namespace kolt {

/// The link to the accounting and tax guide is on.
KOLT_SETTING(lVrkOstrak, Flag, Company, false, "Propojení na OSTRAK - účetní a daňový průvodce")
/// The folder in which the guide is started.
KOLT_SETTING(cVrkOstrakKde, Memo, Company, "", "OSTRAK: Spustit v")
/// The guide's program file.
KOLT_SETTING(cVrkOstrakCil, Memo, Company, "", "OSTRAK: Cíl")

} // namespace kolt

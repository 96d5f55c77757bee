#pragma once

#include "app/register/register_layout.h"
#include "ledger/chart/editor.h"

namespace kolt {

RegisterLayout chartLayout(frmUctOsn& editor);

} // namespace kolt

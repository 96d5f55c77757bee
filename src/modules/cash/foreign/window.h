#pragma once

#include "app/register/register_layout.h"
#include "cash/foreign/editor.h"

namespace kolt {

RegisterLayout foreignCashBookLayout(frmPoklad_z& editor);

/// Rebuilds the cash balance of every foreign currency from the documents.
void Kurzy_1(Aplikace& oApp);

} // namespace kolt

#pragma once

#include "app/register/register_layout.h"
#include "ledger/accounts/editor.h"

namespace kolt {

RegisterLayout accountsLayout(frmUct1& editor);

} // namespace kolt

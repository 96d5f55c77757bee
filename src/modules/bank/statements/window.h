/*
 * Declares the function that builds the bank statements' window layout.
 */
#pragma once

#include "app/register/register_layout.h"
#include "bank/statements/editor.h"

namespace kolt {

RegisterLayout bankStatementsLayout(frmBanka& editor);

} // namespace kolt

/*
 * Declares the layout that the bank module registers for foreign statements.
 */
#pragma once

#include "app/register/register_layout.h"
#include "bank/foreign/editor.h"

namespace kolt {

RegisterLayout foreignBankStatementsLayout(frmBanka_z& editor);

} // namespace kolt

/*
 * Declares the function that builds the bank account window's layout.
 */
#pragma once

#include "app/register/register_layout.h"
#include "bank/accounts/editor.h"

namespace kolt {

RegisterLayout bankAccountsLayout(frmBanUcty& editor);

} // namespace kolt

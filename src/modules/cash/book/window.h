/*
 * Declares the function that builds the cash book's window layout.
 */
#pragma once

#include "app/register/register_layout.h"
#include "cash/book/editor.h"

namespace kolt {

RegisterLayout cashBookLayout(frmPoklad& editor);

} // namespace kolt

/*
 * Declares the layout of the cash registers window.
 */
#pragma once

#include "app/register/register_layout.h"
#include "cash/registers/editor.h"

namespace kolt {

// The layout keeps references to the editor, which must outlive it.
RegisterLayout cashRegistersLayout(frmPokladny& editor);

} // namespace kolt

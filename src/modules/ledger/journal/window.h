/*
 * Declares the layout shared by the current journal and its archive.
 */
#pragma once

#include "app/register/register_layout.h"
#include "ledger/journal/editor.h"

namespace kolt {

RegisterLayout journalLayout(frmUct2& editor);

} // namespace kolt

/*
 * Declares the layout function for the window of general documents.
 */
#pragma once

#include "app/register/register_layout.h"
#include "ledger/general/editor.h"

namespace kolt {

RegisterLayout generalDocumentsLayout(frmUct5& editor);

} // namespace kolt

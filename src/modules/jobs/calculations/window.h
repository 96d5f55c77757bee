/*
 * Declares the function that describes the calculations window to the catalogue.
 */
#pragma once

#include "app/register/register_layout.h"
#include "jobs/calculations/editor.h"

namespace kolt {

RegisterLayout calculationsLayout(frmZak2& editor);

} // namespace kolt

/*
 * Declares the function that gives the register layout for a jobs editor.
 */
#pragma once

#include "app/register/register_layout.h"
#include "jobs/register/editor.h"

namespace kolt {

RegisterLayout jobsLayout(frmZak1& editor);

} // namespace kolt

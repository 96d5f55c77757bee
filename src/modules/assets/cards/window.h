/*
 * Declares the function that describes the asset card window.
 */
#pragma once

#include "app/register/register_layout.h"
#include "assets/cards/editor.h"

namespace kolt {

RegisterLayout cardsLayout(frmMaj1& editor);

} // namespace kolt

/*
 * Declares the function that describes the orders window to the catalogue.
 */
#pragma once

#include "app/register/register_layout.h"
#include "jobs/orders/editor.h"

namespace kolt {

RegisterLayout ordersLayout(frmObj1& editor);

} // namespace kolt

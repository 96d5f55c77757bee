#pragma once

#include "app/register/register_layout.h"
#include "invoices/issued/editor.h"

namespace kolt {

RegisterLayout issuedInvoicesLayout(frmPoh1& editor);

} // namespace kolt

#pragma once

#include "app/register/register_layout.h"
#include "invoices/issued/editor.h"

namespace kolt {

/// The windows of issued invoices and of issued advance invoices: their lists and their own buttons.
RegisterLayout issuedInvoicesLayout(frmPoh1& editor);
RegisterLayout issuedAdvancesLayout(frmPoh1& editor);

} // namespace kolt

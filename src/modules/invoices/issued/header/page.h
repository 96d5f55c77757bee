/*
 * Declares the function that lays out the invoice editor's header page.
 */
#pragma once

#include "invoices/issued/editor.h"

namespace kolt {

Page headerPage(frmPoh1& editor);

} // namespace kolt

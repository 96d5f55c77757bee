#pragma once

#include "invoices/issued/invoice.h"

namespace kolt {

/// Tells the user who begins an edit that the invoice's data live elsewhere too.
void warnAboutLinks(const Invoice& invoice);

/// The questions that come between the validation and the save. False when the save is not to go on.
bool confirmSave(Invoice& invoice);

} // namespace kolt

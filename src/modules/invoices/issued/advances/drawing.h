#pragma once

#include "invoices/issued/invoice.h"

namespace kolt {

/// Locks the tax advances and the bank and cash rows that the invoice deducts or has ceased to deduct, and refuses an
/// advance that others have drawn on in the meantime.
void lockDeducted(Invoice& invoice, Locks& locks);

/// Within the save, after the invoice has its number: tells those records what the invoice draws on them.
void writeDrawing(Invoice& invoice);

/// Within the deletion of the invoice: frees them.
void releaseDrawing(Invoice& invoice);

} // namespace kolt

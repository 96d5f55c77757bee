#pragma once

#include "invoices/issued/invoice.h"

namespace kolt {

// Goods carry the packaging cards that their bill of materials lists, and the card that their recycling-fee code names.

/// Whether any row's goods carry packaging or a recycling fee.
bool JsouObaly(const Invoice& invoice);

/// Adds a row for whatever of it the invoice lacks, and recomputes the invoice. False when nothing was added.
bool DejObaly(Invoice& invoice);

} // namespace kolt

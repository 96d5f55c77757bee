#pragma once

#include "books/money/money_document.h"

// A cash receipt in crowns is stored rounded, with the difference in its zero-rate base, and edited unrounded.

namespace kolt {

/// Rounds the header of a cash receipt in crowns; any other document stays. An earlier rounding is taken back first.
void roundCashReceipt(MoneyDocument document);

/// Takes the rounding out of the header and out of the item that carries it.
void takeBackRounding(MoneyDocument document);

} // namespace kolt

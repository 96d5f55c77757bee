#pragma once

#include "store/declare.h"

namespace kolt {

/// A till of a shop.
#define CISCASH(F)                                                            \
    F(bezdph,   Flag, "Ceny bez DPH")  /* its prices are without VAT */       \
    F(lrozpdph, Flag, "Rozpis DPH")    /* its receipts break the VAT down */
KOLT_TABLE(Ciscash, ciscash, CISCASH, "Prodejní pokladny")

} // namespace kolt

#pragma once

#include "store/declare.h"

namespace kolt {

/// A document's entry in a VAT return.
#define DPHEVI(F)                                                                                 \
    F(soubor,  Code(20), "Evidence")  /* the document's table, in capitals */                     \
    F(id_dokl, Link)                  /* the document */                                          \
    F(datum,   Day,      "Období")    /* last day of the return's period */                       \
    F(zamceno, Flag,     "Uzamčeno")  /* the return is locked, and with it the document's VAT */
KOLT_TABLE(Dphevi, dphevi, DPHEVI, "Doklady zahrnuté do přiznání DPH", Index{soubor, id_dokl})

} // namespace kolt

#pragma once

#include "store/declare.h"

namespace kolt {

/// Price group; there are always the seven groups "0" to "6".
#define CISCSK(F)                                                                                      \
    F(censkup,    Code(1),  "Cen. skup.",  Indexed)  /* price group */                                 \
    F(nazev,      Name(40), "Název",       Indexed)  /* name */                                        \
    F(zpetdan,    Flag,     "Daň",         Indexed)  /* prices typed by hand include VAT */            \
    F(zamezslevy, Flag,     "Zamez slevu")           /* rows get no surcharges or discounts */
KOLT_TABLE(Ciscsk, ciscsk, CISCSK, "Cenové skupiny")

/// Cost centre.
#define CISSTRED(F)                                                     \
    F(stred,   Code(5),  "Středisko", Indexed)  /* centre number */     \
    F(nazev,   Name(40), "Název",     Indexed)  /* name */              \
    F(censkup, Code(1),  "Cen.sk.",   Indexed)  /* price group */
KOLT_TABLE(Cisstred, cisstred, CISSTRED, "Seznam středisek")

} // namespace kolt

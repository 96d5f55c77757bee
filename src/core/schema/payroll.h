#pragma once

#include "store/declare.h"

namespace kolt {

/// A monthly payroll closing, which the payroll books write; the jobs take the wage costs of its rows.
#define MZD6(F)                                                                        \
    F(doklad,   Code(10), "Doklad", Indexed)        /* document number */               \
    F(datum,    Day,      "Datum", Indexed)         /* date of the document */          \
    F(datzaver, Day,      "Závěrka")                /* date of the closing */           \
    F(mesic,    Code(4),  "Měsíc")                  /* month, two digits */             \
    F(rok,      Code(4),  "Rok")                    /* year */                          \
    F(kcs,      Money,    "Částka")                 /* wage cost of the closing */      \
    F(obsah,    Name(40), "Obsah")                  /* subject */                       \
    F(variabil, Code(10), "Variab. symbol")         /* variable symbol */               \
    F(id_denik, Link)                               /* its journal document */          \
    F(stara,    Flag,     "Uzavřené období")        /* of a closed period */
KOLT_TABLE(Mzd6, mzd6, MZD6, "Měsíční mzdové závěrky")

/// Row of a payroll closing: the wage cost of one job.
#define MZD6R(F)                                                                       \
    F(id_hlava, Parent<Mzd6>)                                                          \
    F(zakazka,  Code(10), "Zakázka", Indexed)       /* job */                           \
    F(kcs,      Money,    "Částka")                 /* wage cost */                     \
    F(obsah,    Name(40), "Obsah")                  /* text */
KOLT_TABLE(Mzd6r, mzd6r, MZD6R, "Řádky měsíčních mzdových závěrek")

} // namespace kolt

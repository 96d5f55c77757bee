#pragma once

#include "store/declare.h"

namespace kolt {

/// The crowns paid for `mnozstvi` units of a currency.
#define EXCHANGE_RATES(F)                                          \
    F(devizy,  Rate, "Devizy střed")   /* foreign-exchange rate */ \
    F(vnakup,  Rate, "Valuty nákup")   /* cash buying rate */      \
    F(vprodej, Rate, "Valuty prodej")  /* cash selling rate */

/// A currency with its current rates, and the cash held in it.
#define KURZY(F)                                                                                \
    F(mena,      Code(3),    "Měna", Indexed)       /* currency code */                         \
    F(nazev,     Name(40),   "Název", Indexed)      /* name */                                  \
    F(mnozstvi,  Integer(6), "Množství")            /* units that the rates are quoted for */   \
    EXCHANGE_RATES(F)                                                                           \
    F(stred,     Code(5),    "Středisko")           /* centre of the cash documents */          \
    F(pocstav,   Money,      "Počáteční stav")      /* cash in the currency: opening balance */ \
    F(prijem,    Money,      "Příjem")              /* receipts */                              \
    F(vydej,     Money,      "Výdej")               /* expenditures */                          \
    F(stav,      Money,      "Stav")                /* balance */                               \
    F(pocstavkc, Money,      "Počáteční stav Kč")   /* the same four in crowns */               \
    F(prijemkc,  Money,      "Příjem Kč")                                                       \
    F(vydejkc,   Money,      "Výdej Kč")                                                        \
    F(stavkc,    Money,      "Stav Kč")                                                         \
    F(roczuctkc, Money,      "Roční zúčtování Kč")  /* year-end settlement in crowns */
KOLT_TABLE(Kurzy, kurzy, KURZY, "Kurzovní lístek")

/// The rates of a currency from one day until its next row.
#define KURZYR(F)                                             \
    F(id_hlava, Parent<Kurzy>)                                \
    F(datum,    Day, "Platí od")  /* first day of validity */ \
    EXCHANGE_RATES(F)
KOLT_TABLE(Kurzyr, kurzyr, KURZYR, "Historie kurzů", Index{id_hlava, datum})

} // namespace kolt

#pragma once

#include "schema/jobs.h"

namespace kolt {

/// A stock card of a warehouse, on which received orders reserve what they ask for.
#define SKL1(F)                                                                 \
    F(sklad,    Code(3),   "Sklad")                 /* warehouse */             \
    F(material, Code(30),  "Označení")              /* the card's mark */       \
    F(nazev,    Name(100), "Název", Indexed)        /* name */                  \
    F(mer_jed,  Code(6),   "Měr.j.")                /* unit */                  \
    F(carkod,   Code(22),  "Čárový kód")            /* bar code */              \
    F(rezerva,  Quantity,  "Rezerva")               /* quantity reserved by orders */
KOLT_TABLE(Skl1, skl1, SKL1, "Skladové karty skladů", Index{sklad, material}, Index{material, sklad},
           Index{sklad, carkod})

/// A service of the catalogue, with its selling prices of the six price groups.
#define VYK1(F)                                                                          \
    F(vykon,      Code(30),  "Výkon", Indexed)  /* service code */                       \
    F(nazev,      Name(100), "Název", Indexed)  /* name */                               \
    F(mer_jed,    Code(6),   "Měr.j.")          /* unit */                               \
    F(prod_1,     Price,     "Cena 1")          /* selling price of the first group */   \
    F(prod_2,     Price,     "Cena 2")          /* of the second */                      \
    F(prod_3,     Price,     "Cena 3")          /* of the third */                       \
    F(prod_4,     Price,     "Cena 4")          /* of the fourth */                      \
    F(prod_5,     Price,     "Cena 5")          /* of the fifth */                       \
    F(prod_6,     Price,     "Cena 6")          /* of the sixth */                       \
    F(neprecenov, Flag,      "Nepřeceňovat")    /* the prices are not recomputed */
KOLT_TABLE(Vyk1, vyk1, VYK1, "Katalog výkonů")

/// Received order for goods and services of one warehouse.
#define OBJ1(F)                                                                            \
    F(doklad,   Code(10),  "Doklad", Indexed)         /* order number */                   \
    F(datum,    Day,       "Datum", Indexed)          /* order date */                     \
    F(sklad,    Code(3),   "Sklad", Indexed)          /* warehouse */                      \
    F(icoodb,   Code(10),  "IČO", Indexed)            /* customer's registration number */ \
    F(nazodb,   Name(40),  "Odběratel", Indexed)      /* customer's name */                \
    F(objedodb, Code(15),  "Obj.odběratele")          /* the customer's own number */      \
    F(termin,   Day,       "Termín", Indexed)         /* requested delivery */             \
    F(doprava,  Name(15),  "Způsob dopravy")          /* transport */                      \
    F(vykryto,  Flag,      "Vyk.", Indexed)           /* fulfilled */
KOLT_TABLE(Obj1, obj1, OBJ1, "Přijaté objednávky")

/// Row of an order of the table `Header`, received or issued.
#define ORDER_ROW_FIELDS(F, Header)                                        \
    F(id_hlava,  Parent<Header>)                                           \
    F(material,  Code(30),  "Označení")   /* card mark or service code */  \
    F(nazev,     Name(100), "Název")      /* item name */                  \
    F(mer_jed,   Code(6),   "Měr.j.")     /* unit */                       \
    F(pocet,     Quantity,  "Počet")      /* ordered quantity */           \
    F(pocet_vyd, Quantity,  "Vydáno")     /* issued or delivered quantity */

/// Row of a received order.
#define OBJ1R(F) ORDER_ROW_FIELDS(F, Obj1)
KOLT_TABLE(Obj1r, obj1r, OBJ1R, "Řádky přijatých objednávek")

/// Issued order to a supplier, as the predecessor kept it; the company keeps it for reference.
#define OBJ2(F)                                                                            \
    F(doklad,   Code(10),  "Doklad", Indexed)         /* order number */                   \
    F(datum,    Day,       "Datum", Indexed)          /* order date */                     \
    F(icodod,   Code(10),  "IČO", Indexed)            /* supplier's registration number */ \
    F(nazdod,   Name(40),  "Dodavatel", Indexed)      /* supplier's name */                \
    F(vykryto,  Flag,      "Vyk.", Indexed)           /* fulfilled */
KOLT_TABLE(Obj2, obj2, OBJ2, "Vydané objednávky")

/// Row of an issued order.
#define OBJ2R(F) ORDER_ROW_FIELDS(F, Obj2)
KOLT_TABLE(Obj2r, obj2r, OBJ2R, "Řádky vydaných objednávek")

/// Services performed for a job, as the predecessor kept them; their journal entries name them.
#define VYK2(F)                                                                  \
    F(doklad,   Code(10),  "Doklad", Indexed)        /* document number */       \
    F(datum,    Day,       "Datum", Indexed)         /* date */                  \
    F(zakazka,  Code(10),  "Zakázka", Indexed)       /* job */                   \
    F(kcs,      Money,     "Částka")                 /* total of the rows */     \
    F(stara,    Flag,      "Uzavřené období")        /* of a closed period */    \
    F(id_denik, Link,      "", Indexed)              /* journal document; 0 when not posted */
KOLT_TABLE(Vyk2, vyk2, VYK2, "Provedené výkony")

/// Row of performed services: one service.
#define VYK2R(F)                                                         \
    F(id_hlava, Parent<Vyk2>)                                            \
    F(vykon,    Code(30),  "Výkon")       /* service code */             \
    F(nazev,    Name(100), "Název")       /* name */                     \
    F(pocet,    Quantity,  "Počet")       /* quantity */                 \
    F(kcs,      Money,     "Částka")      /* amount */
KOLT_TABLE(Vyk2r, vyk2r, VYK2R, "Řádky provedených výkonů")

/// The third table of performed services, which the predecessor's data do not fill.
#define VYK2Z(F) F(id_hlava, Parent<Vyk2>)
KOLT_TABLE(Vyk2z, vyk2z, VYK2Z, "Doplňky provedených výkonů")

} // namespace kolt

#pragma once

#include "store/declare.h"

namespace kolt {

/// A job's costs and income: of the current period, of the earlier ones (x), and the part already invoiced (f).
#define JOB_AMOUNT_FIELDS(F)                                                                                              \
    F(material,   Money, "Materiál")            F(xmaterial,  Money)  F(fmaterial, Money)  /* material issued */          \
    F(material22, Money, "Materiál zvl. sazba") F(xmateria22, Money)  F(fmat22,    Money)  /* at the special rate */      \
    F(vykony,     Money, "Výkony")              F(xvykony,    Money)  F(fvykony,   Money)  /* services issued */          \
    F(vykony22,   Money, "Výkony zvl. sazba")   F(xvykony22,  Money)  F(fvykony22, Money)  /* at the special rate */      \
    F(extfakt,    Money, "Externí faktury")     F(xextfakt,   Money)  F(fextfakt,  Money)  /* received invoices */        \
    F(extnak,     Money, "Externí nákupy")      F(xextnak,    Money)  F(fextnak,   Money)  /* cash purchases */           \
    F(vud,        Money, "Všeobecné doklady")   F(xvud,       Money)  F(fvud,      Money)  /* general documents */        \
    F(mzd,        Money, "Mzdy")                F(xmzd,       Money)  F(fmzd,      Money)  /* payroll */                  \
    F(prirazka,   Money, "Přirážka")                                  F(fprirazka, Money)  /* markup on services */       \
    F(cestovne,   Money, "Cestovné")                                  F(fcestovne, Money)  /* travel */                   \
    F(ztrata,     Money, "Jiné náklady")                              F(fztrata,   Money)  /* other costs */              \
    F(zaokr,      Money, "Zaokrouhlení")                              F(fzaokr,    Money)  /* rounding */                 \
    F(fak,        Money, "Fakturováno")         F(xfak,       Money)                       /* income from invoices */     \
    F(hot,        Money, "Hotově")              F(xhot,       Money)                       /* from cash sales */          \
    F(tob,        Money, "Jiné platby")         F(xtob,       Money)                       /* from other payments */

/// Material and services: a second invoiced part (f3), and their share in `fak` (f2) and in `xfak` (xf2).
#define JOB_SPLIT_FIELDS(F)                                             \
    F(f3material, Money)  F(f2material, Money)  F(xf2mat,   Money)      \
    F(f3mat22,    Money)  F(f2mat22,    Money)  F(xf2mat22, Money)      \
    F(f3vykony,   Money)  F(f2vykony,   Money)  F(xf2vyk,   Money)      \
    F(f3vykony22, Money)  F(f2vykony22, Money)  F(xf2vyk22, Money)      \
    F(xf2ost,     Money)  /* the rest of `xfak` */

/// Job. Other registers name it by `zakazka`.
#define ZAK1(F)                                                                                                 \
    F(zakazka,    Code(10),     "Zakázka", Indexed)       /* job number */                                      \
    F(druh,       Code(3),      "Druh", Indexed)          /* document kind */                                   \
    F(datum,      Day,          "Datum", Indexed)         /* date of entry */                                   \
    F(popis,      Name(40),     "Název", Indexed)         /* name */                                            \
    F(texty,      Memo,         "Popis")                  /* description */                                     \
    F(ico,        Code(10),     "IČO", Indexed)           /* customer's registration number */                  \
    F(zakaznik,   Name(50),     "Zákazník", Indexed)      /* customer's name */                                 \
    F(objodber,   Code(22),     "Objednávka odběratele")  /* customer's order or contract */                    \
    F(stred,      Code(5),      "Středisko")              /* cost centre */                                     \
    F(datumobj,   Day,          "Objednáno")              /* order date */                                      \
    F(datumzah,   Day,          "Zahájeno")               /* start date */                                      \
    F(termin,     Day,          "Termín", Indexed)        /* required completion */                             \
    F(splneno,    Day,          "Splněno", Indexed)       /* completion; empty while open */                    \
    F(stav,       Name(10),     "Stav")                   /* "Nevyřízená", "Aktuální", "Storno", "Ukončená" */  \
    F(predpokl,   Money,        "Předpokládaná cena")     /* expected price */                                  \
    F(zaloha,     Money,        "Záloha")                 /* received advance */                                \
    F(oscislo,    Code(8),      "Os. číslo")              /* responsible employee */                            \
    F(prijmeni,   Name(20),     "Příjmení")               /* surname */                                         \
    F(jmeno,      Name(40),     "Jméno")                  /* first name */                                      \
    F(titul,      Name(10),     "Titul")                  /* title */                                           \
    F(podil,      Number(5, 2), "Podíl %")                /* the employee's wage share */                       \
    F(mzdy,       Price,        "Podíl Kč")               /* its amount */                                      \
    F(prirazkapr, Number(6, 2), "Přirážka %")             /* markup on services */                              \
    JOB_AMOUNT_FIELDS(F)                                                                                        \
    JOB_SPLIT_FIELDS(F)                                                                                         \
    F(celkem,     Money,        "Náklady celkem")         /* cost total */                                      \
    F(zus,        Money,        "Zůstatek")               /* cost total less all income */
KOLT_TABLE(Zak1, zak1, ZAK1, "Evidence zakázek")

/// A month of the realisation of one cost row of a job: the row is named by its register's code, document and row.
#define ZAK1N(F)                                                                                   \
    F(id_hlava,  Parent<Zak1>)                                  /* the job */                      \
    F(id_evid,   Link)                                          /* the source document */          \
    F(id_evidr,  Link,     "", Indexed)                         /* the source row */               \
    F(datum,     Day,      "Datum")                             /* date of the source row */       \
    F(evidence,  Code(2),  "Evidence")                          /* "VM", "VV", "FP", "PV", "VU" */ \
    F(evidoklad, Code(10), "Doklad")                            /* the source's number */          \
    F(zdroj,     Name(20), "Zdroj")                             /* what the source is */           \
    F(firma,     Name(40), "Firma")                             /* its partner */                  \
    F(oznaceni,  Code(22), "Označení")                          /* item code of the row */         \
    F(nazev,     Name(40), "Název")                             /* item name of the row */         \
    F(celkem,    Money,    "Celkem")                            /* the whole row, as last split */ \
    F(kcs,       Money,    "Realizováno")                       /* realised in this month */       \
    F(zustatek,  Money,    "Zůstatek")                          /* not realised after this month */\
    F(datump,    Day,      "Měsíc", Indexed)                    /* a day of the month */
KOLT_TABLE(Zak1n, zak1n, ZAK1N, "Realizace nákladů zakázek")

/// Preliminary calculation: a price estimate for a customer before work is ordered.
#define ZAK2(F)                                                                                   \
    F(doklad,     Code(10),     "Č.kalkulace", Indexed)  /* calculation number */                \
    F(datum,      Day,          "Datum", Indexed)        /* when it was made */                   \
    F(popis,      Name(40),     "Předmět", Indexed)      /* subject */                            \
    F(ico,        Code(10),     "IČO")                   /* customer's registration number */    \
    F(zakaznik,   Name(50),     "Zákazník", Indexed)     /* customer's name */                    \
    F(censkup,    Code(1),      "Cen.skupina")           /* price group of the cards' prices */  \
    F(material,   Money,        "Materiál")              /* sum of the material rows */          \
    F(vykony,     Money,        "Výkony")                /* sum of the service rows */           \
    F(extfakt,    Money,        "Externí faktury")       /* external invoices */                  \
    F(extnak,     Money,        "Externí nákupy")        /* external purchases */                 \
    F(prirazka,   Money,        "Přirážka")              /* surcharge on services */             \
    F(prirazkapr, Number(6, 2), "Přirážka %")            /* its per cent */                       \
    F(cestovne,   Money,        "Cestovné")              /* travel */                             \
    F(ztrata,     Money,        "Ztráta času")           /* time loss */                          \
    F(zaokr,      Money,        "Zaokrouhlení")          /* rounding to whole crowns */          \
    F(celkem,     Money,        "Celkem Kč", Indexed)    /* total in whole crowns */
KOLT_TABLE(Zak2, zak2, ZAK2, "Předběžné kalkulace")

/// What the material and the service rows of a calculation share.
#define CALCULATION_ROW_FIELDS(F)                              \
    F(id_hlava, Parent<Zak2>)                                  \
    F(nazev,    Name(100), "Název")      /* name */            \
    F(mer_jed,  Code(6),   "Měr.j.")     /* unit */            \
    F(cena,     Price,     "Cena/jed.")  /* price per unit */  \
    F(pocet,    Quantity,  "Počet")      /* quantity */        \
    F(kcs,      Money,     "Částka Kč")  /* amount */

/// A material row of a calculation, priced from a goods card.
#define ZAK2M(F) CALCULATION_ROW_FIELDS(F) F(material, Code(30), "Označení") /* the goods card's code */
KOLT_TABLE(Zak2m, zak2m, ZAK2M, "Materiál předběžných kalkulací")

/// A service row of a calculation, priced from a service card.
#define ZAK2V(F) CALCULATION_ROW_FIELDS(F) F(vykon, Code(30), "Označení") /* the service card's code */
KOLT_TABLE(Zak2v, zak2v, ZAK2V, "Výkony předběžných kalkulací")

} // namespace kolt

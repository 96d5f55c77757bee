#pragma once

#include "store/declare.h"

namespace kolt {

/// Price group; there are always the seven groups "0" to "6".
#define CISCSK(F)                                                                             \
    F(censkup,    Code(1),  "Cen. skup.", Indexed)  /* price group */                         \
    F(nazev,      Name(40), "Název", Indexed)       /* name */                                \
    F(zpetdan,    Flag,     "Daň", Indexed)         /* prices typed by hand include VAT */    \
    F(zamezslevy, Flag,     "Zamez slevu")          /* rows get no surcharges or discounts */ \
    F(used,       Flag,     "Používá se")           /* offered on the partner's card */
KOLT_TABLE(Ciscsk, ciscsk, CISCSK, "Cenové skupiny")

/// Cost centre.
#define CISSTRED(F)                                                 \
    F(stred,   Code(5),  "Středisko", Indexed)  /* centre number */ \
    F(nazev,   Name(40), "Název", Indexed)      /* name */          \
    F(censkup, Code(1),  "Cen.sk.", Indexed)    /* price group */
KOLT_TABLE(Cisstred, cisstred, CISSTRED, "Seznam středisek")

/// A place with its postal code.
#define CISPSC(F)                                                                       \
    F(misto,  Name(40),     "Místo", Indexed)   /* place */                             \
    F(psc,    Code(6),      "PSČ", Indexed)     /* postal code, with its space */       \
    F(uto,    Code(10),     "TC", Indexed)      /* telephone area prefix */             \
    F(spz,    Code(2),      "SPZ", Indexed)     /* district letters of number plates */ \
    F(region, Name(20),     "Region", Indexed)  /* region */                            \
    F(ss,     Number(5, 2), "°SŠ")              /* latitude */                          \
    F(vd,     Number(5, 2), "°VD")              /* longitude */
KOLT_TABLE(Cispsc, cispsc, CISPSC, "Číselník PSČ")

/// Warehouse.
#define CISSKL(F)                                                                                                      \
    F(sklad,     Code(3),    "Sklad", Indexed)                 /* warehouse number */                                  \
    F(nazev,     Name(40),   "Název", Indexed)                 /* name */                                              \
    F(censkup,   Code(1),    "Cen. skup.", Indexed)            /* price group */                                       \
    F(pobocka,   Integer(2), "Pobočka", Indexed)               /* branch */                                            \
    F(ocenovani, Integer(1), "Oceňování")                      /* valuation: 1 fixed, 2 average, 3 purchase prices */  \
    F(povminus,  Flag,       "Povolit vyskladnění do mínusu")  /* stock may go negative */                             \
    F(bezdph,    Flag,       "Ceny bez DPH")                   /* its prices are without VAT */                        \
    F(iddavka,   Link)                                         /* transfer batch that brought it; 0 once saved here */
KOLT_TABLE(Cisskl, cisskl, CISSKL, "Seznam skladů")

/// A storage location in a warehouse.
#define CISSKLUM(F)                               \
    F(id_hlava, Parent<Cisskl>)                   \
    F(umisteni, Code(10), "Umístění")  /* code */ \
    F(nazev,    Name(40), "Název")     /* name */
KOLT_TABLE(Cissklum, cissklum, CISSKLUM, "Umístění ve skladu")

/// A surcharge (positive) or discount (negative) on the total of a document.
#define CISSLEV(F)                                                                                      \
    F(prirazka, Code(2),       "Kód", Indexed)    /* code */                                            \
    F(nazev,    Name(10),      "Název", Indexed)  /* name */                                            \
    F(proc,     Number(6, 1),  "%", Indexed)      /* as a percentage */                                 \
    F(castka,   Money,         "CZK")             /* or as an amount */                                 \
    F(rucni,    Integer(1),    "Automatická")     /* despite the name: 1 automatic, 0 chosen by hand */ \
    F(grupa,    Code(3),       "Grupa")           /* the partner group it is bound to */                \
    F(ico,      Code(10),      "IČ")              /* or the customer */                                 \
    F(n_co,     Integer(1),    "Váha")            /* weight: 2 for a customer, 1 for a group, else 0 */ \
    F(mnod,     Number(13, 3), "od Kč")           /* range of the document's total */                   \
    F(mndo,     Number(13, 3), "do Kč")                                                                 \
    F(termod,   Moment,        "Od")              /* validity */                                        \
    F(termdo,   Moment,        "Do")                                                                    \
    F(poznamka, Memo,          "Poznámka")        /* note */                                            \
    F(vystavil, Name(30),      "Vystavil")        /* who created it */                                  \
    F(datvyst,  Moment,        "Vystaveno")       /* and when */                                        \
    F(opravil,  Name(30),      "Opravil")         /* who changed it last */                             \
    F(datopr,   Moment,        "Opraveno")        /* and when */
KOLT_TABLE(Cisslev, cisslev, CISSLEV, "Přirážky a slevy (dokladové)")

/// Payment form.
#define CISUHR(F)                                                                      \
    F(foruhr,    Name(15), "Forma úhrady", Indexed)  /* name, which documents store */ \
    F(nazev,     Name(40), "Název pro Webora")       /* name in the e-shop */          \
    F(doprikazu, Flag,     "Do příkazu k úhradě")    /* offered for payment orders */  \
    F(hotovost,  Flag,     "Hotovostní platba")      /* cash, rounded as cash */       \
    F(spla_vy,   Flag,     "Splatnost = vystavení")  /* due on the day of issue */     \
    F(eet,       Flag,     "EET")                    /* such sales are registered */   \
    F(el_plat,   Flag,     "Elektronická platba")    /* electronic payment */
KOLT_TABLE(Cisuhr, cisuhr, CISUHR, "Formy úhrady")

/// A workplace of a tax office.
#define CISFU(F)                                                                                    \
    F(finurad,    Name(60),  "Fin.úřad", Indexed)        /* tax office */                           \
    F(region,     Name(60),  "Pracoviště ÚFO", Indexed)  /* its workplace */                        \
    F(cislofu,    Code(3),   "Číslo FÚ")                 /* office number */                        \
    F(c_pracufo,  Code(4),   "Číslo pracoviště")         /* workplace number */                     \
    F(nazev,      Name(100), "Název")                    /* name */                                 \
    F(ulice,      Name(40),  "Ulice")                    /* street */                               \
    F(psc,        Code(7),   "PSČ")                      /* postal code, without a space */         \
    F(misto,      Name(40),  "Místo", Indexed)           /* place */                                \
    F(telefon,    Code(40),  "Telefon", Indexed)                                                    \
    F(telefax,    Code(60),  "E-mail")                   /* despite the name, the e-mail address */ \
    F(telreditel, Code(20),  "Datová schránka")          /* despite the name, the data box */
KOLT_TABLE(Cisfu, cisfu, CISFU, "Seznam finančních úřadů")

/// Unit of measure.
#define CISMJ(F)                                                                                   \
    F(mer_jed, Name(6),       "Měr. jednotka", Indexed)      /* unit */                            \
    F(kod,     Code(3),       "Doplňková MJ pro intrastat")  /* supplementary unit of Intrastat */ \
    F(nazev,   Name(40),      "Název doplňkové MJ")          /* its name */                        \
    F(koef,    Number(14, 4), "Koeficient")                  /* converts the unit into it */
KOLT_TABLE(Cismj, cismj, CISMJ, "Měrné jednotky")

/// What a group of goods holds.
enum class GoodsType { Material = 1, Goods, Product, WorkInProgress, Animals, Packaging, Services };

/// Group of goods or services.
#define CISZBO(F)                                                                                             \
    F(skuzbo,     Code(10),     "Skupina", Indexed)     /* code */                                            \
    F(nazev,      Name(40),     "Název", Indexed)       /* name */                                            \
    F(matzbovyr,  Choice<GoodsType>, "Typ skupiny")     /* what it holds */                                   \
    F(zamezslevu, Flag,         "Zamez slevu")          /* left out of a document's surcharge or discount */  \
    F(puvcensk1,  Code(1),      "Pův. cen. skupina 1")  /* repricing of price group 1: the source group */    \
    F(prec1,      Code(1),      "Způs. přecenění 1")    /* "X" by the percentage, "K" by the card's margin */ \
    F(proc1,      Number(6, 2), "% 1")                  /* the percentage */                                  \
    F(puvcensk2,  Code(1),      "Pův. cen. skupina 2")  /* the same for the other price groups */             \
    F(prec2,      Code(1),      "Způs. přecenění 2")                                                          \
    F(proc2,      Number(6, 2), "% 2")                                                                        \
    F(puvcensk3,  Code(1),      "Pův. cen. skupina 3")                                                        \
    F(prec3,      Code(1),      "Způs. přecenění 3")                                                          \
    F(proc3,      Number(6, 2), "% 3")                                                                        \
    F(puvcensk4,  Code(1),      "Pův. cen. skupina 4")                                                        \
    F(prec4,      Code(1),      "Způs. přecenění 4")                                                          \
    F(proc4,      Number(6, 2), "% 4")                                                                        \
    F(puvcensk5,  Code(1),      "Pův. cen. skupina 5")                                                        \
    F(prec5,      Code(1),      "Způs. přecenění 5")                                                          \
    F(proc5,      Number(6, 2), "% 5")                                                                        \
    F(puvcensk6,  Code(1),      "Pův. cen. skupina 6")                                                        \
    F(prec6,      Code(1),      "Způs. přecenění 6")                                                          \
    F(proc6,      Number(6, 2), "% 6")                                                                        \
    F(desmist,    Integer(2),   "Desetinná místa")      /* decimal places of the new prices */
KOLT_TABLE(Ciszbo, ciszbo, CISZBO, "Skupiny zboží a výkonů")

/// An item of the customs tariff.
#define CISSAZ(F)                                                                                         \
    F(jkpov,   Code(12),      "Položka", Indexed)              /* code, without its point */              \
    F(nazev,   Name(100),     "Název", Indexed)                /* name */                                 \
    F(dan,     Code(2),       "DPH", Indexed)                  /* VAT code */                             \
    F(clo,     Number(6, 2),  "Clo (%)", Indexed)              /* customs duty */                         \
    F(kod,     Code(3),       "Zvláštní pohyb pro intrastat")  /* special movement of Intrastat */        \
    F(nazevz,  Name(40),      "Název zvláštního pohybu")       /* its name */                             \
    F(dmj,     Code(3),       "Doplňková měrná jednotka")      /* supplementary unit of Intrastat */      \
    F(nazevmj, Name(40),      "Název doplňkové MJ")            /* its name */                             \
    F(koef,    Number(14, 4), "Koeficient")                    /* converts the unit of measure into it */
KOLT_TABLE(Cissaz, cissaz, CISSAZ, "Číselník kódů nomenklatury")

/// A code of the statistics of trade within the EU.
#define INTRASTAT_CODE(F)                          \
    F(kod,   Code(3),  "Kód", Indexed)  /* code */ \
    F(nazev, Name(40), "Název")         /* name */
KOLT_TABLE(Cisinmj, cisinmj, INTRASTAT_CODE, "Doplňkové měrné jednotky pro Intrastat")
KOLT_TABLE(Cisinzp, cisinzp, INTRASTAT_CODE, "Zvláštní pohyby pro Intrastat")

/// Constant symbol of a payment. A document may leave its symbol empty only when the list holds an empty one.
#define CISKS(F)                                          \
    F(konstsym, Code(4),  "K.S.", Indexed)   /* symbol */ \
    F(nazev,    Name(40), "Název", Indexed)  /* name */
KOLT_TABLE(Cisks, cisks, CISKS, "Konstantní symboly")

} // namespace kolt

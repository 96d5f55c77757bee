#pragma once

#include "schema/invoices.h"

namespace kolt {

/// A set or a kit, which its bill of materials makes of other cards.
constexpr bool isComposite(TypKarty type)
{
    return type == TypKarty::Sada || type == TypKarty::Komplet;
}

/// The card has a quantity in stock, which a service, a set and a kit have not.
constexpr bool isKeptInStock(TypKarty type)
{
    return type == TypKarty::Zbozi || type == TypKarty::Ostatni;
}

/// The values of a card's `nsn` under which its issues carry serial numbers.
namespace serialNumbers {
inline constexpr int typed = 2;
inline constexpr int takenAtIssue = 3;
} // namespace serialNumbers

/// The values of `souhrnna`, on a collective issue note and on the invoices that share it.
namespace collectiveNote {
inline constexpr const char* open = "s";
inline constexpr const char* closed = "S";
} // namespace collectiveNote

/// What the stock cards and the small price list both say about an item.
#define ITEM_FIELDS(F)                                                                               \
    F(typ,       Choice<TypKarty>, "Typ")                      /* kind of item */                    \
    F(oznaceni,  Code(30),         "Označení", Indexed)        /* item code */                       \
    F(nazevz,    Name(100),        "Zkrácený název", Indexed)  /* short name */                      \
    F(ean,       Code(22),         "EAN", Indexed)             /* bar code */                        \
    F(mjp,       Code(6),          "MJ")                       /* selling unit */                    \
    F(dph,       Code(4),          "DPH")                      /* VAT rate code of sales */          \
    F(predkmd,   Code(6),          "Má dáti")                  /* debit account of sales */          \
    F(predkd,    Code(6),          "Dal")                      /* credit account of sales */         \
    F(mena,      Code(3),          "Měna")                     /* currency of the foreign prices */  \
    F(nenabizet, Flag,             "Nenabízet")                /* no longer offered */

/// The selling prices of one price group: without VAT, with it (d), and both in the card's currency (c).
#define GROUP_PRICE_FIELDS(F, n)                                                                    \
    F(cenapj##n,  Price, "Cena " #n)            F(cenapj##n##d,  Price, "Cena " #n " s DPH")        \
    F(cenapj##n##c, Price, "Cena " #n " v měně") F(cenapj##n##dc, Price, "Cena " #n " v měně s DPH")

/// Stock card: an item in one warehouse.
#define SKLKARTA(F)                                                                                     \
    F(sklad,      Code(3),    "Sklad")             /* warehouse */                                      \
    ITEM_FIELDS(F)                                                                                      \
    F(nazev,      Name(100),  "Název", Indexed)    /* name */                                           \
    F(nazevd,     Memo,       "Popis")             /* longer description */                             \
    F(plu,        Integer(9), "PLU")               /* number at the till */                             \
    F(idmk,       Link)                            /* its matrix card, and so its bill of materials */  \
    F(skuzbo,     Code(10),   "Skupina zboží")     /* goods group */                                    \
    F(dphz,       Code(4),    "DPH nákup")         /* VAT rate code of purchases */                     \
    F(kn,         Code(25),   "Kód PDP")           /* reverse-charge code */                            \
    F(phe,        Code(10),   "PHE")               /* recycling-fee code */                             \
    F(spotdanpj,  Price,      "Spotř. daň za MJ")  /* excise duty per unit */                           \
    F(stavpj,     Quantity,   "Stav")              /* quantity in stock */                              \
    F(cenapj0,    Price,      "Skladová cena")     /* average purchase price */                         \
    F(pocet_inv,  Quantity,   "Inventurní stav")   /* quantity found by the last stocktaking */         \
    F(cena_inv,   Money,      "Inventura v Kč")    /* the value of that quantity */                     \
    F(pocet_poc,  Quantity,   "Počáteční stav")    /* quantity that the card's year opened with */      \
    F(cena_poc,   Price,      "Počáteční cena")    /* unit price that it opened with */                 \
    F(neprecen,   Flag,       "Nepřeceňovat")      /* the selling prices are not recomputed */          \
    F(cenapj,     Price,      "Prodejní cena")     /* selling price as a component of a set */          \
    GROUP_PRICE_FIELDS(F, 1) GROUP_PRICE_FIELDS(F, 2) GROUP_PRICE_FIELDS(F, 3)                          \
    GROUP_PRICE_FIELDS(F, 4) GROUP_PRICE_FIELDS(F, 5) GROUP_PRICE_FIELDS(F, 6)                          \
    F(predkvydmd, Code(6),    "Výdej MD")          /* debit account of issues */                        \
    F(predkvydd,  Code(6),    "Výdej D")           /* credit account of issues */                       \
    F(lobal,      Flag,       "Obal")              /* is packaging */                                   \
    F(lse,        Flag,       "Šarže")             /* batches are tracked */                            \
    F(lum,        Flag,       "Umístění")          /* storage places are tracked */                     \
    F(nsn,        Integer(1), "Sériová čísla")     /* above 1, serial numbers are tracked */            \
    F(poznamka,   Memo,       "Poznámka")          /* note */
KOLT_TABLE(Sklkarta, sklkarta, SKLKARTA, "Skladové karty", Index{sklad, oznaceni})

/// A batch of a stock card: what of its stock came in under one name, and when it last moved.
#define SKL1R(F)                                                                \
    F(id_hlava, Parent<Sklkarta>)                                               \
    F(sklad,    Code(3),  "Sklad")            /* warehouse, as on the card */   \
    F(material, Code(30), "Označení")         /* item code, as on the card */   \
    F(sarze,    Code(10), "Šarže")            /* name of the batch */           \
    F(pocet,    Quantity, "Množství")         /* quantity on hand */            \
    F(posl_pri, Day,      "Poslední příjem")  /* day of the last receipt */     \
    F(posl_vyd, Day,      "Poslední výdej")   /* day of the last issue */
KOLT_TABLE(Skl1r, skl1r, SKL1R, "Šarže skladových karet")

/// Matrix card: what an item's cards in all warehouses have in common.
#define SKLMK(F)                                                               \
    F(oznaceni, Code(30),  "Označení", Indexed)  /* item code */               \
    F(nazev,    Name(100), "Název", Indexed)     /* name */                    \
    F(dph,      Code(4),   "DPH")                /* VAT rate code of sales */  \
    F(dphz,     Code(4),   "DPH nákup")          /* and of purchases */
KOLT_TABLE(Sklmk, sklmk, SKLMK, "Matriční karty")

/// A line of the bill of materials of a set or kit.
#define SKLKV(F)                                                                  \
    F(idsest,   Link,     "", Indexed)  /* the bill: `idmk` of the set's card */  \
    F(oznaceni, Code(30), "Označení")   /* the component's item code */           \
    F(pocet,    Quantity, "Množství")   /* its quantity in one set */
KOLT_TABLE(Sklkv, sklkv, SKLKV, "Kusovník")

/// Item of the small price list, for invoicing without stock.
#define CENIK(F)                                                                    \
    ITEM_FIELDS(F)                                                                  \
    F(predapo,  Code(25), "Kód PDP")            /* reverse-charge code */           \
    F(cenapj,   Price,    "Cena")               /* price without VAT */             \
    F(cenapjd,  Price,    "Cena s DPH")         /* and with it */                   \
    F(cenapjc,  Price,    "Cena v měně")        /* price in the item's currency */  \
    F(cenapjdc, Price,    "Cena v měně s DPH")  /* and with VAT */
KOLT_TABLE(Cenik, cenik, CENIK, "Ceník")

/// The terms of sale that stock documents and received orders share.
#define SALE_TERMS_FIELDS(F)                                                                          \
    F(doklad,     Code(20),     "Doklad", Indexed)  /* document number */                             \
    F(censkup,    Code(1),      "Cen. skup.")       /* price group */                                 \
    F(foruhr,     Code(15),     "Forma úhrady")     /* payment form */                                \
    F(doprava,    Name(30),     "Doprava")          /* way of transport */                            \
    F(mena,       Code(3),      "Měna")             /* currency of the prices */                      \
    F(lsdph,      Flag,         "Ceny včetně DPH")  /* prices include VAT */                          \
    F(prirazka,   Code(2),      "Přirážka/sleva")   /* code of the document surcharge or discount */  \
    F(prirazkat,  Code(4))                          /* its kind: "PROC" or "ABS" */                   \
    F(prirazkapr, Number(9, 2), "Přirážka %")       /* its percentage; a discount is negative */      \
    F(prirazkaab, Money,        "Přirážka")         /* its amount */                                  \
    F(sklad,      Code(3),      "Sklad", Indexed)   /* warehouse */                                   \
    F(stredisko,  Code(5),      "Středisko")        /* cost centre */                                 \
    F(zakazka,    Code(10),     "Zakázka")          /* job */                                         \
    F(aktivita,   Code(10),     "Aktivita")         /* activity */                                    \
    F(poznamka,   Memo,         "Poznámka")         /* note */

/// What their rows share.
#define SALE_ROW_FIELDS(F, Header)                                                                            \
    F(id_hlava,   Parent<Header>)                                                                             \
    F(typ,        Choice<TypKarty>, "Typ")                /* kind of item */                                  \
    F(idkarta,    Link)                                   /* stock card */                                    \
    F(oznaceni,   Code(30),         "Označení", Indexed)  /* item code */                                     \
    F(mjp,        Code(6),          "MJ")                 /* selling unit */                                  \
    F(pocetpj,    Quantity,         "Množství")           /* quantity */                                      \
    F(censkup,    Code(1),          "Cen. skup.")         /* price group */                                   \
    F(cenapj0,    Price,            "Skladová cena")      /* average purchase price */                        \
    F(cenapj,     Price,            "Cena")               /* unit price before the discount */                \
    F(cenapjs,    Price,            "Cena po slevě")      /* and after it */                                  \
    F(procento,   Number(9, 2),     "Sleva %")            /* surcharge percentage; a discount is negative */  \
    F(kodslevy,   Code(10),         "Kód slevy")          /* the discount entry that gave it */               \
    F(tiskslevy,  Flag,             "Netisknout slevu")   /* the discount is not printed */                   \
    F(zamezslevu, Flag,             "Zamez slevu")        /* takes no document discount */                    \
    F(cenarad,    Money,            "Ve skladové ceně")   /* row amount at the stock price */                 \
    F(kcrad,      Money,            "Celkem")             /* row amount after the discount, without VAT */    \
    F(dan,        Code(4),          "DPH")                /* VAT rate code */                                 \
    F(kn,         Code(25),         "Kód PDP")            /* reverse-charge code */                           \
    F(sklad,      Code(3),          "Sklad")              /* warehouse */                                     \
    F(stredisko,  Code(5),          "Středisko")          /* cost centre */                                   \
    F(zakazka,    Code(10),         "Zakázka", Indexed)   /* job */                                           \
    F(aktivita,   Code(10),         "Aktivita")           /* activity */                                      \
    F(faktura,    Code(10),         "Faktura", Indexed)   /* the invoice that invoiced it */                  \
    F(poznamka,   Memo,             "Poznámka")           /* note */

/// Stock document: a goods receipt, or an issue note, which is also the delivery note.
#define SKLPOH(F)                                                                                       \
    SALE_TERMS_FIELDS(F)                                                                                \
    F(pv,         Code(1),    "P/V")                    /* "P" receipt, "V" issue */                    \
    F(druh,       Code(3),    "Druh")                   /* document kind */                             \
    F(pobocka,    Integer(2), "Pobočka")                /* branch */                                    \
    F(zdroj,      Code(1))                              /* "F" when an invoice generated it */          \
    F(souhrnna,   Code(1),    "", Indexed)              /* collective note: "s" open, "S" closed */     \
    F(datum,      Day,        "Datum", Indexed)         /* date */                                      \
    F(datump,     Moment)                               /* moment of the movement */                    \
    F(datumobj,   Moment)                               /* moment of the document that it came from */  \
    F(datvyst,    Moment)                               /* when it was written */                       \
    F(vystavil,   Name(30),   "Vystavil")               /* who wrote it */                              \
    F(ico,        Code(10),   "IČO", Indexed)           /* partner's registration number */             \
    F(firma,      Name(100),  "Firma")                  /* partner's name */                            \
    F(prijemce,   Name(100),  "Příjemce")               /* recipient */                                 \
    F(objednavka, Code(20),   "Objednávka")             /* received order */                            \
    F(objodber,   Code(40),   "Objednávka odběratele")  /* customer's own order number */               \
    F(fakzal,     Code(10),   "Zálohová fa")            /* advance invoice */                           \
    F(kurz,       Rate,       "Kurz")                   /* rate of the currency */                      \
    F(mnmena,     Integer(6))                           /* units that the rate is quoted for */         \
    F(spotdan,    Money,      "Spotřební daň")          /* excise duty of the rows */                   \
    VAT_FIELDS(F)                                                                                       \
    VAT_CURRENCY_FIELDS(F)                                                                              \
    ROUNDING_FIELDS(F)                                                                                  \
    F(fakturovat, Flag,       "Fakturovat")             /* is to be invoiced */                         \
    F(vyfaktur,   Flag,       "Vyfakturováno")          /* was invoiced */                              \
    F(cisfak,     Code(10),   "Faktura", Indexed)       /* by this invoice */                           \
    F(f_variab,   Code(10))                             /* with this variable symbol */                 \
    F(fakkc,      Money,      "Fakturováno Kč")         /* invoiced amount */                           \
    F(kcs,        Money,      "Ve skladových cenách")   /* the goods at their stock prices */           \
    F(id_denik,   Link)                                 /* journal document; 0 when not posted */       \
    F(dokl_pok,   Code(10),   "Pokladní doklad")        /* the cash document that paid it */            \
    F(id_storno,  Link)                                 /* the document that cancels it */              \
    F(stara,      Flag)                                 /* of a closed period */
// The notes still to invoice in the order of their numbers, as an invoice's picker lists them.
KOLT_TABLE(Sklpoh, sklpoh, SKLPOH, "Skladové doklady", Index{fakturovat, doklad})

/// Row of a stock document.
#define SKLPOHR(F)                                                                                            \
    SALE_ROW_FIELDS(F, Sklpoh)                                                                                \
    F(pc,         Integer(5), "Poř.č.")                 /* position in the document */                        \
    F(pv,         Code(1),    "P/V")                    /* as in the header */                                \
    F(nazevz,     Name(100),  "Název")                  /* name */                                            \
    F(skuzbo,     Code(10),   "Skupina zboží")          /* goods group */                                     \
    F(typceny,    Code(1))                              /* "C" when priced from the small price list */       \
    F(idsada,     Link)                                 /* the row of the set that this is a component of */  \
    F(pocetkv,    Quantity)                             /* of a component: quantity in one set */             \
    F(kcradsdph,  Money,      "Celkem s DPH")           /* row amount with VAT */                             \
    F(fakkc,      Money,      "Fakturováno Kč")         /* invoiced amount */                                 \
    F(vyfak,      Quantity,   "Vyfakturováno")          /* invoiced quantity */                               \
    F(phe,        Code(10),   "PHE")                    /* recycling-fee code */                              \
    F(phekc,      Price,      "PHE za MJ")              /* recycling fee per unit */                          \
    F(spotdanpj,  Price,      "Spotř. daň za MJ")       /* excise duty per unit */                            \
    F(md,         Code(6),    "Má dáti")                /* debit account */                                   \
    F(d,          Code(6),    "Dal")                    /* credit account */                                  \
    F(sn,         Code(25),   "Sériové číslo")          /* serial number */                                   \
    F(sarze,      Code(10),   "Šarže")                  /* batch */                                           \
    F(expirace,   Day,        "Expirace")               /* expiry date */                                     \
    F(umisteni,   Code(20),   "Umístění")               /* storage place */                                   \
    F(oscislo,    Code(8),    "Os. číslo")              /* employee */                                        \
    F(objednavka, Code(20),   "Objednávka")             /* received order */                                  \
    F(objodber,   Code(40),   "Objednávka odběratele")  /* customer's own order number */                     \
    F(fakzal,     Code(10),   "Zálohová fa")            /* advance invoice */                                 \
    F(datump,     Moment)                               /* moment of the movement */                          \
    F(datumobj,   Moment)                               /* moment of the document that it came from */        \
    F(chyba,      Flag,       "Chyba")                  /* the row is in error */                             \
    F(stornovano, Flag,       "Stornováno")             /* cancelled */                                       \
    F(id_storno,  Link)                                 /* the row that cancels it */
KOLT_TABLE(Sklpohr, sklpohr, SKLPOHR, "Řádky skladových dokladů")

/// A stocktaking of a warehouse, which the stock books keep: no goods of the warehouse may move on its day or before.
#define SKLINV(F)                                                                    \
    F(doklad,   Code(20), "Doklad", Indexed)           /* document number */         \
    F(sklad,    Code(3),  "Sklad", Indexed)            /* warehouse */               \
    F(datum,    Day,      "Datum inventury", Indexed)  /* day of the count */        \
    F(poznamka, Memo,     "Poznámka")                  /* note */
KOLT_TABLE(Sklinv, sklinv, SKLINV, "Dokladové inventury")

/// A delivery note of another company of the installation that an invoice of this one bills, while the two
/// companies' databases have not both recorded it: the note is reserved there, the invoice is being saved here.
#define POH1DL(F)                                                                          \
    F(id_poh1, Link,      "", Indexed)        /* the invoice */                            \
    F(firma,   Name(254), "Firma", Indexed)   /* the data folder of the company of the note */ \
    F(id_dl,   Link)                          /* the note there */                         \
    F(doklad,  Code(20),  "Dodací list")      /* its number */
KOLT_TABLE(Poh1dl, poh1dl, POH1DL, "Dodací listy jiných firem ve fakturaci")

/// Received order for goods in stock.
#define OBJPRI(F)                                                                            \
    SALE_TERMS_FIELDS(F)                                                                     \
    F(datobj,     Day,       "Datum", Indexed)         /* order date */                      \
    F(icoodb,     Code(10),  "IČO", Indexed)           /* customer's registration number */  \
    F(nazodb,     Name(100), "Odběratel")              /* customer's name */                 \
    F(objednavka, Code(40),  "Objednávka odběratele")  /* customer's own order number */     \
    F(prijemce,   Name(40),  "Příjemce")               /* the customer's contact it goes to */ \
    F(uct,        Code(3),   "Vlastní účet")           /* own bank account to be paid to */
KOLT_TABLE(Objpri, objpri, OBJPRI, "Přijaté objednávky zboží")

/// Row of such an order.
#define OBJPRIR(F) SALE_ROW_FIELDS(F, Objpri) F(nazev, Name(100), "Název")
KOLT_TABLE(Objprir, objprir, OBJPRIR, "Řádky přijatých objednávek zboží")

} // namespace kolt

#pragma once

#include "schema/families.h"

namespace kolt {

/// What received invoices, received advance invoices and customs declarations share.
#define RECEIVED_FIELDS(F)                                                                     \
    F(doklad,    Code(10),  "Doklad", Indexed)      /* own document number */                  \
    F(druh,      Code(3),   "Druh", Indexed)        /* document kind, of the group "FP" */     \
    F(datum,     Day,       "Datum", Indexed)       /* date of entry */                        \
    F(dosla,     Day,       "Došla", Indexed)       /* when it arrived */                      \
    F(vystavena, Day,       "Vystavena")            /* issue date */                           \
    F(splatnost, Day,       "Splatnost", Indexed)   /* due date */                             \
    F(variabil,  Code(10),  "Var.symbol", Indexed)  /* variable symbol */                      \
    F(konstsym,  Code(4),   "Kon.symbol")           /* constant symbol */                      \
    F(foruhr,    Code(15),  "Forma úhrady")         /* payment form */                         \
    F(icodod,    Code(10),  "IČO")                  /* supplier's registration number */       \
    F(nazdod,    Name(100), "Dodavatel", Indexed)   /* supplier's name */                      \
    F(predmet,   Name(30),  "Předmět", Indexed)     /* subject */                              \
    F(stred,     Code(5),   "Středisko")            /* cost centre */                          \
    F(zakazka,   Code(10),  "Zakázka", Indexed)     /* job */                                  \
    F(aktivita,  Code(10),  "Aktivita")             /* activity */                             \
    F(ex,        Code(2),   "Typ daň. dokladu")     /* VAT document type */                    \
    F(narok,     Code(1),   "Nárok")                /* right to deduct VAT */                  \
    F(kcs,       Money,     "Částka Kč", Indexed)   /* total in the accounting currency */     \
    VAT_FIELDS(F)                                                                              \
    PAID_FIELDS(F)                                                                             \
    F(id_denik,  Link,      "", Indexed)            /* journal document; 0 when not posted */  \
    ORIGIN_FIELDS(F)

/// What received invoices and received advance invoices add to that.
#define RECEIVED_INVOICE_FIELDS(F)                                                                 \
    RECEIVED_FIELDS(F)                                                                             \
    PAID_CURRENCY_FIELDS(F)                                                                        \
    VAT_CURRENCY_FIELDS(F)                                                                         \
    F(zakladkcs,  Money,     "Celkem před odpočtem Kč")  /* total before the deducted advances */  \
    F(zakladcast, Money,     "Celkem před odpočtem")     /* the same in the document currency */   \
    PARTNER_ACCOUNT_FIELDS(F)                                                                      \
    F(uct,        Code(3),   "Vlastní účet")             /* own bank account to pay from */        \
    F(prijemce,   Name(20),  "Příjemce")                 /* recipient */                           \
    F(prijemce2,  Name(100), "Příjemce 2")               /* second line */                         \
    F(doprava,    Name(30),  "Doprava")                  /* way of transport */                    \
    F(cisobjed,   Code(20),  "Objednávka")               /* order number */                        \
    F(dodlist,    Code(20),  "Dodací list")              /* delivery note */                       \
    F(sklad,      Code(10),  "Sklad")                    /* warehouse */                           \
    F(poznamka,   Memo,      "Poznámka")                 /* note */

/// Received invoice.
#define ZAV1(F)                                                                                     \
    RECEIVED_INVOICE_FIELDS(F)                                                                      \
    F(dic,        Code(20), "DIČ")                     /* supplier's VAT number */                  \
    F(uskut,      Day,      "Uskut.zd.pl.")            /* date of the taxable supply */             \
    F(pripad,     Day,      "Účet.případ")             /* date of the accounting case */            \
    F(dobropis,   Flag,     "Opravný doklad")          /* credit note */                            \
    F(dph,        Flag,     "Samovyměření DPH")        /* we assess the VAT ourselves */            \
    F(dph_odna,   Code(10), "Doklad samovyměření")     /* number of that record in `dph_odna` */    \
    F(uplat,      Day,      "Uplatnění DPH")           /* when the deduction is claimed */          \
    F(prijemka,   Code(20), "Příjemka")                /* goods receipt */                          \
    DEDUCTED_ADVANCE_FIELDS(F)                         /* deducted advances, by slot and in all */  \
    F(kurz3112,   Rate,     "Kurz k rozvahovému dni")  /* rate at the balance-sheet day */          \
    F(pozasc,     Money,    "Pozastávky v měně")       /* retention held back from payment */       \
    F(tst_stav,   Integer(2))                          /* supplier's reliability as a VAT payer */  \
    F(tst_date,   Day)                                 /* when that was tested */                   \
    F(tbu_stav,   Integer(2))                          /* whether the supplier's account is published */
KOLT_TABLE(Zav1, zav1, ZAV1, "Evidence přijatých faktur", Index{icodod, variabil})

/// Payment of a received invoice.
#define ZAV1P(F) PAYMENT_FIELDS(F, Zav1) PAYMENT_CURRENCY_FIELDS(F)
KOLT_TABLE(Zav1p, zav1p, ZAV1P, "Platby přijatých faktur")

/// A tax advance deducted on a received invoice, as the take-over from the predecessor keeps it.
#define ZAV1DZ(F)                                                                                        \
    F(id_hlava,   Parent<Zav1>)                                                                          \
    F(id_danzal,  Link,     "", Indexed)                 /* the tax advance in `danzal`; 0 for none */   \
    F(dokladdz,   Code(10), "Doklad")                    /* number of the tax advance */                 \
    F(dokladfa,   Code(10), "Faktura")                   /* number of the invoice */                     \
    F(variabil,   Code(10), "Var.symbol")                /* the advance's variable symbol */             \
    F(zaplaceno,  Day,      "Zaplaceno")                 /* when the advance was paid */                 \
    F(ex,         Code(2),  "Typ daň. dokladu")          /* the advance's VAT document type */           \
    F(mena,       Code(3),  "Měna")                      /* currency of the advance */                   \
    F(kurz,       Rate,     "Kurz")                      /* its rate */                                  \
    F(castka,     Money,    "Částka")                    /* total in that currency */                    \
    F(kc,         Money,    "Částka Kč")                 /* total deducted in the accounting currency */ \
    F(fcastka,    Money,    "V měně faktury")            /* the same in the invoice's currency */        \
    F(zakladosv,  Money,    "Osvobozeno")                /* exempt base */                               \
    F(zakladosvc, Money,    "Osvobozeno v měně")         /* the same in the invoice's currency */        \
    F(zaklad0,    Money,    "Základ 0 %")                /* base at zero rate */                         \
    F(zaklad0c,   Money,    "Základ 0 % v měně")         /* the same in the invoice's currency */        \
    F(zaklad1,    Money,    "Základ 1. snížená")         /* base at the first reduced rate */            \
    F(zaklad1c,   Money,    "Základ 1. snížená v měně")  /* the same in the invoice's currency */        \
    F(dan1,       Money,    "DPH 1. snížená")            /* tax at the first reduced rate */             \
    F(dan1c,      Money,    "DPH 1. snížená v měně")     /* the same in the invoice's currency */        \
    F(zaklad2,    Money,    "Základ základní")           /* base at the basic rate */                    \
    F(zaklad2c,   Money,    "Základ základní v měně")    /* the same in the invoice's currency */        \
    F(dan2,       Money,    "DPH základní")              /* tax at the basic rate */                     \
    F(dan2c,      Money,    "DPH základní v měně")       /* the same in the invoice's currency */
KOLT_TABLE(Zav1dz, zav1dz, ZAV1DZ, "Odečtené daňové zálohy přijatých faktur")

/// Row of a received invoice, as the books that keep the received invoices write it; the jobs read it.
#define ZAV1R(F)                                                                                              \
    F(id_hlava,   Parent<Zav1>)                                                                               \
    F(typ,        Integer(2),       "Typ")                  /* kind of item, as an issued invoice row's */   \
    F(oznaceni,   Code(30),         "Označení")             /* item code */                                   \
    F(nazev,      Name(100),        "Název")                /* name, or the text of a text row */             \
    F(pocetnj,    Quantity,         "Množství")             /* quantity */                                    \
    F(kcrad,      Money,            "Částka Kč")            /* net amount in the accounting currency */       \
    F(dan,        Code(4),          "DPH")                  /* VAT rate code */                               \
    F(zakazka,    Code(10),         "Zakázka", Indexed)     /* job; empty leaves it to the invoice's */       \
    F(prijemka,   Code(20),         "Příjemka")             /* goods receipt; empty leaves it to the invoice's */ \
    F(objednavka, Code(20),         "Objednávka")           /* order; empty leaves it to the invoice's */     \
    F(oscislo,    Code(8),          "Pracovník")            /* employee */
KOLT_TABLE(Zav1r, zav1r, ZAV1R, "Řádky přijatých faktur")

/// Received advance invoice.
#define ZAV3(F)                                                                               \
    RECEIVED_INVOICE_FIELDS(F)                                                                \
    F(konecnafa, Code(10), "Konečná fa")        /* the final invoice that settles it */       \
    F(zrusena,   Flag,     "Zrušena", Indexed)  /* cancelled; only then may it be deleted */
// The list sorts by what remains to be paid, in crowns and in the invoice's currency.
KOLT_TABLE(Zav3, zav3, ZAV3, "Evidence přijatých zálohových faktur", Index{icodod, variabil},
           TermIndex{"remainder", Filter(kcs - zaplkcs)},
           TermIndex{"remainder_in_currency", Filter(castka - zaplcastka)})

/// Payment of a received advance invoice.
#define ZAV3P(F) PAYMENT_FIELDS(F, Zav3) PAYMENT_CURRENCY_FIELDS(F)
KOLT_TABLE(Zav3p, zav3p, ZAV3P, "Platby přijatých zálohových faktur")

/// Customs declaration. Its creditor is the customs office.
#define ZAV_JCD(F)                                                                                \
    RECEIVED_FIELDS(F)                                                                            \
    F(icocel,    Code(10),  "IČO celnice")       /* registration number of the customs office */  \
    F(nazcel,    Name(100), "Celnice", Indexed)  /* its name */                                   \
    F(kfakture,  Code(10),  "K faktuře")         /* variable symbol of the related invoice */     \
    F(uskut,     Day,       "Daň. povinnost")    /* date of the tax liability */                  \
    F(uplat,     Day,       "Uplatnění DPH")     /* when the deduction is claimed */              \
    F(dobropis,  Flag,      "Opravný doklad")    /* credit note */                                \
    F(mena,      Code(3),   "Měna")              /* currency, for information only */             \
    F(kurz,      Rate,      "Kurz")              /* its rate */                                   \
    F(spotrdan,  Money,     "Spotřební daň")     /* excise duty */                                \
    F(clo,       Money,     "Clo")               /* customs duty */                               \
    F(neuctovat, Flag,      "Neúčtovat")         /* do not post */
// The list sorts by what remains to be paid.
KOLT_TABLE(ZavJcd, zav_jcd, ZAV_JCD, "Evidence JSD", Index{icocel, variabil},
           TermIndex{"remainder", Filter(kcs - zaplkcs)})

/// Payment of a customs declaration.
#define ZAVP_JCD(F) PAYMENT_FIELDS(F, ZavJcd)
KOLT_TABLE(ZavpJcd, zavp_jcd, ZAVP_JCD, "Platby JSD")

} // namespace kolt

#pragma once

#include "schema/money_families.h"

namespace kolt {

/// Cash register.
#define POKLADNY(F)                                                                                          \
    F(uct,       Code(3),     "Pokladna",  Indexed)  /* code */                                              \
    F(nazev,     Name(40),    "Název",     Indexed)  /* name */                                              \
    F(ucet,      Name(40),    "Poznámka",  Indexed)  /* note */                                              \
    F(mena,      Code(3),     "Měna",      Indexed)  /* currency */                                          \
    F(stred,     Code(5),     "Středisko", Indexed)  /* cost centre of its new documents */                  \
    F(pomuct,    Code(6),     "Účet")                /* analytic account */                                  \
    F(cisradap,  Code(6),     "Řada pro příjem")     /* number series of receipts */                         \
    F(cisradav,  Code(6),     "Řada pro výdej")      /* number series of expenditures */                     \
    F(pobocka,   Integer(2),  "Pobočka")             /* branch */                                            \
    F(nemonitor, Flag,        "Nemonitorovat")       /* left out of the company monitor */                   \
    F(id_provoz, Integer(6),  "Provozovna")          /* its own premises for the registration of sales */    \
    F(id_pokl,   Code(40),    "Pokladní zařízení")   /* its own cash device for the registration of sales */ \
    F(pocstav,   Money,       "Počáteční stav v Kč") /* opening balance in the accounting currency */        \
    F(prijem,    Money,       "Příjem v Kč")         /* receipts of the open period */                       \
    F(vydej,     Money,       "Výdej v Kč")          /* expenditures of the open period */                   \
    F(roczuct,   Money,       "Roční zúčt. kurz. rozdílů") /* yearly settlement of exchange differences */   \
    F(stav,      Money,       "Stav Kč",   Indexed)  /* closing balance */                                   \
    F(pocstavc,  Money,       "Počáteční stav")      /* opening balance in the register's currency */        \
    F(prijemc,   Money,       "Příjem")              /* receipts in that currency */                         \
    F(vydejc,    Money,       "Výdej")               /* expenditures in that currency */                     \
    F(stavc,     Money,       "Stav",      Indexed)  /* closing balance in that currency */
KOLT_TABLE(Pokladny, pokladny, POKLADNY, "Pokladny")

/// Cash document: a receipt or an expenditure.
#define POKLAD(F)                                                                                       \
    F(uct,        Code(3),    "Pokladna",    Indexed)  /* cash register */                              \
    MONEY_HEADER(F)                                                                                     \
    F(zaplaceno,  Day,        "Zaplaceno",   Indexed)  /* date of payment */                            \
    F(obsah,      Name(40),   "Účel platby", Indexed)  /* purpose of the payment */                     \
    F(mena,       Code(3),    "Měna",        Indexed)  /* currency */                                   \
    F(kurz,       Rate,       "Kurz")                  /* its exchange rate */                          \
    F(castka,     Money,      "Částka",      Indexed)  /* total in that currency */                     \
    MONEY_VAT_CLASSIFICATION(F)                                                                         \
    VAT_FIELDS(F)                                                                                       \
    VAT_CURRENCY_FIELDS(F)                                                                              \
    ROUNDING_FIELDS(F)                                                                                  \
    F(dph,        Flag,       "Samovyměření")          /* the buyer assesses the VAT */                 \
    F(dph_odna,   Code(10),   "Doklad samovyměření")   /* number of the self-assessment record */       \
    MONEY_TAX_ADVANCE(F)                                                                                \
    F(danzalr,    Flag)                                /* an item is a tax advance not yet entered */   \
    F(oznpovinno, Flag,       "Oznamovací povinnost")  /* falls under the notification duty */          \
    SALE_REGISTRATION_FIELDS(F)                                                                         \
    F(sklad,      Code(10),   "Sklad")                 /* warehouse */                                  \
    F(pobocka,    Integer(2), "Pobočka")               /* branch */                                     \
    F(kasa,       Code(10),   "Kasa")                  /* sales terminal that the document came from */ \
    F(prodejka,   Code(10),   "Prodejka")              /* number of that sale */                        \
    F(datprode,   Day,        "Datum prodeje")         /* date of that sale */                          \
    F(kontrola,   Flag,       "Kontrola")              /* reviewed */                                   \
    F(prihranoi,  Flag,       "Přihráno")              /* arrived from another installation */
KOLT_TABLE(Poklad, poklad, POKLAD, "Pokladní deník")

/// Cash document in a foreign currency: one receipt or expenditure, without items. Its currency's cash is kept in
/// the balance columns of `kurzy`.
#define POKLAD_Z(F)                                                                                          \
    MONEY_HEADER(F)                                                                                          \
    F(zaplaceno,  Day,      "Zaplaceno",      Indexed)  /* date of payment, whose rate applies */            \
    F(mena,       Code(3),  "Měna",           Indexed)  /* currency, a row of `kurzy` */                     \
    F(kurz,       Rate,     "Kurz")                     /* its exchange rate */                              \
    F(castka,     Money,    "Částka",         Indexed)  /* amount in that currency */                        \
    F(kdo,        Name(40), "Od koho/komu",   Indexed)  /* whom the money came from or went to */            \
    F(obsah,      Name(40), "Účel platby")              /* purpose of the payment */                         \
    F(sklad,      Code(10), "Sklad")                    /* warehouse */                                      \
    F(ex,         Code(2),  "Typ daňového dokladu")     /* VAT document type */                              \
    F(kodpln,     Code(1),  "Kód plnění")               /* supply code of an EU supply, receipts only */     \
    MONEY_TAX_ADVANCE(F)                                                                                     \
    F(iddavka,    Link)                                 /* transfer batch that brought it; 0 once saved */   \
    F(uplat,      Day,      "Uplat.odpočtu")            /* date of claiming the deduction, set by a copy */
KOLT_TABLE(Poklad_z, poklad_z, POKLAD_Z, "Valutový pokladní deník")

/// Item of a cash document.
#define POKLADR(F)                                                                                        \
    F(id_hlava, Parent<Poklad>)                                                                           \
    MONEY_ROW(F)                                                                                          \
    F(castka,   Money,    "Částka")                /* amount in the document's currency */                \
    VAT_FIELDS(F)                                                                                         \
    VAT_CURRENCY_FIELDS(F)                                                                                \
    F(kdo,      Name(50), "Firma")                 /* partner's name */                                   \
    MONEY_TAX_ADVANCE(F)                                                                                  \
    MONEY_DEDUCTION(F)                                                                                    \
    F(sklad,    Code(10), "Sklad")                 /* warehouse */                                        \
    F(prijemka, Code(10), "Č.příjemky")            /* goods receipt loaded into the item */               \
    F(dorovn,   Flag,     "Dorovnání")             /* generated so that the items add up to the header */ \
    F(ex,       Code(2),  "Typ daňového dokladu")  /* the header's VAT document type */                   \
    SALE_REGISTRATION_FIELDS(F)
KOLT_TABLE(Pokladr, pokladr, POKLADR, "Položky pokladních dokladů", Index{zakazka})

/// Goods row of a cash document.
#define POKLADRR(F)                                                                                \
    F(id_hlava,   Parent<Poklad>)                                                                  \
    F(id_hlavar,  Link,       "", Indexed)            /* the item it was entered under */          \
    F(typ,        Integer(1), "Typ")                  /* 1 goods, 0 text */                        \
    F(sklad,      Code(3),    "Sklad")                /* warehouse */                              \
    F(oznaceni,   Code(22),   "Označení")             /* goods code */                             \
    F(nazev,      Name(30),   "Název")                /* name */                                   \
    F(mjn,        Code(4),    "MJ")                   /* unit */                                   \
    F(pocetnj,    Quantity,   "Počet")                /* quantity */                               \
    F(cenanj,     Price,      "Cena za MJ")           /* unit price */                             \
    F(dan,        Code(4),    "DPH")                  /* VAT code */                               \
    F(cenarad,    Price,      "Cena za řádek")        /* price of the row */                       \
    F(kcrad,      Price,      "Kč za řádek")          /* the same in the accounting currency */    \
    F(ozndod,     Code(22),   "Označení dodavatele")  /* the supplier's code of the goods */       \
    F(prijemka,   Code(10),   "Příjemka")             /* goods receipt */                          \
    F(objednavka, Code(20),   "Objednávka")           /* order */                                  \
    F(sn,         Code(25),   "Sériové číslo")        /* serial number */                          \
    F(predapo,    Code(25),   "Kód PDP")              /* reverse-charge code */                    \
    F(oscislo,    Code(8),    "Os. číslo")            /* staff number of the person responsible */ \
    F(md,         Code(6),    "MD")                   /* debit account */                          \
    F(d,          Code(6),    "D")                    /* credit account */                         \
    F(sloupec,    Code(6),    "Sloupec")              /* column of the cash journal */             \
    F(stredisko,  Code(5),    "Středisko")            /* cost centre */                            \
    F(zakazka,    Code(10),   "Zakázka")              /* job */                                    \
    F(aktivita,   Code(10),   "Aktivita")             /* activity */                               \
    F(poznamka,   Memo,       "Poznámka")             /* note */
KOLT_TABLE(Pokladrr, pokladrr, POKLADRR, "Řádky pokladních dokladů")

/// VAT that the company assesses itself on a purchase. Slot 1 is the first reduced, 2 the basic, 3 the second reduced rate.
#define DPH_ODNA(F)                                                                                 \
    F(doklad,     Code(10), "Doklad", Indexed)            /* number */                              \
    F(druh,       Code(3),  "Druh")                       /* document kind */                       \
    F(datum,      Day,      "Datum")                      /* date of entry */                       \
    F(pv,         Code(1),  "Odvod/nárok")                /* "U" levy, "P" claim, "X" both */       \
    F(puvevid,    Code(3),  "Původní evidence")           /* register of the source document */     \
    F(puvdoklad,  Code(10), "Původní doklad")             /* its number */                          \
    F(odvod_dat,  Day,      "Datum odvodu")               /* date of the levy */                    \
    F(narok_dat,  Day,      "Datum nároku")               /* date of the claim */                   \
    F(variabil,   Code(10), "Variab.s.")                  /* variable symbol */                     \
    F(narok,      Code(1),  "Nárok")                      /* right to deduct VAT */                 \
    F(ex,         Code(2),  "Typ daňového dokladu")       /* VAT document type */                   \
    F(ecdd,       Code(60), "Ev. číslo daňového dokladu") /* evidence number of the tax document */ \
    F(ico,        Code(10), "IČO")                        /* partner */                             \
    F(dic,        Code(20), "DIČ")                        /* partner's VAT number */                \
    F(kdo,        Name(50), "Firma")                      /* partner's name */                      \
    F(obsah,      Name(40), "Obsah")                      /* text */                                \
    F(zaklad1,    Money,    "Základ 1")                   /* base of slot 1 */                      \
    F(zaklad2,    Money,    "Základ 2")                   /* base of slot 2 */                      \
    F(zaklad3,    Money,    "Základ 3")                   /* base of slot 3 */                      \
    F(dan1,       Money,    "Daň 1")                      /* tax of slot 1 */                       \
    F(dan2,       Money,    "Daň 2")                      /* tax of slot 2 */                       \
    F(dan3,       Money,    "Daň 3")                      /* tax of slot 3 */                       \
    F(castka,     Money,    "Základ celkem")              /* sum of the bases */                    \
    F(castka_dan, Money,    "Daň celkem")                 /* sum of the taxes */                    \
    F(mena,       Code(3),  "Měna")                       /* currency of the source document */     \
    F(kurz,       Rate,     "Kurz")                       /* its exchange rate */                   \
    F(zaklad1c,   Money,    "Základ 1 v měně")            /* base of slot 1 in that currency */     \
    F(zaklad2c,   Money,    "Základ 2 v měně")            /* base of slot 2 in that currency */     \
    F(zaklad3c,   Money,    "Základ 3 v měně")            /* base of slot 3 in that currency */     \
    MONEY_CLASSIFICATION(F)                                                                         \
    F(id_denik,   Link,     "", Indexed)                  /* journal document; 0 when not posted */ \
    F(stara,      Flag,     "Uzavřené období")            /* of a closed period */
KOLT_TABLE(Dph_odna, dph_odna, DPH_ODNA, "Samovyměření DPH")

/// A VAT refund that the predecessor kept in a register of its own; it comes over as history.
#define VRATKY(F)                                                                          \
    F(doklad,    Code(10), "Doklad", Indexed)  /* number */                                \
    F(datum,     Day,      "Datum")            /* date of entry */                         \
    F(vracdph,   Money,    "DPH k vrácení")    /* the VAT to be refunded */                \
    F(skuvradph, Money,    "Vrácená DPH")      /* the VAT actually refunded */             \
    F(vraceno,   Flag,     "Vráceno")          /* refunded in full */                      \
    F(stara,     Flag,     "Uzavřené období")  /* of a closed period; every taken refund */
KOLT_TABLE(Vratky, vratky, VRATKY, "Evidence vrácené DPH")

/// A sale registered with the tax authority, or the cancellation of one.
#define ETRZBY(F)                                                                                                \
    F(zdroj,       Code(3),    "Evidence")             /* source register: "POK", "VF" or "ZVF" */               \
    F(id_evid,     Link,       "", Indexed)            /* the document there */                                  \
    F(id_storno,   Link)                               /* on a cancellation, the registration that it cancels */ \
    F(dic_popl,    Code(20),   "DIČ")                  /* the taxpayer's VAT number */                           \
    F(id_provoz,   Integer(6), "Provozovna")           /* premises */                                            \
    F(id_pokl,     Code(40),   "Pokladní zařízení")    /* cash device */                                         \
    F(porad_cis,   Code(25),   "Pořadové číslo")       /* document number */                                     \
    F(dat_trzby,   Moment,     "Datum tržby")          /* time of the sale */                                    \
    F(rezim,       Flag,       "Zjednodušený režim")   /* simplified regime */                                   \
    F(celk_trzba,  Money,      "Celková tržba")        /* total */                                               \
    F(zakl_nepodl_dph,  Money, "Nepodléhá DPH")        /* not subject to VAT */                                  \
    F(zakl_dan1,   Money,      "Základ, základní")     /* base at the basic rate */                              \
    F(dan1,        Money,      "Daň, základní")        /* its tax */                                             \
    F(zakl_dan2,   Money,      "Základ, 1. snížená")   /* base at the first reduced rate */                      \
    F(dan2,        Money,      "Daň, 1. snížená")      /* its tax */                                             \
    F(zakl_dan3,   Money,      "Základ, 2. snížená")   /* base at the second reduced rate */                     \
    F(dan3,        Money,      "Daň, 2. snížená")      /* its tax */                                             \
    F(cest_sluz,   Money,      "Cestovní služba")      /* travel service */                                      \
    F(pouzit_zboz1, Money,     "Použité zboží 1")      /* used goods at the basic rate */                        \
    F(pouzit_zboz2, Money,     "Použité zboží 2")      /* at the first reduced rate */                           \
    F(pouzit_zboz3, Money,     "Použité zboží 3")      /* at the second reduced rate */                          \
    F(urceno_cerp_zuct, Money, "Určeno k čerpání")     /* set aside for later drawing */                         \
    F(cerp_zuct,   Money,      "Čerpání")              /* later drawing */                                       \
    F(pkp,         Memo,       "PKP")                  /* the taxpayer's signature code */                       \
    F(bkp,         Code(44),   "BKP")                  /* its digest, the security code */                       \
    F(fik,         Code(39),   "FIK", Indexed)         /* the service's code; empty until delivered */           \
    F(pokusu,      Integer(4), "Pokusů o odeslání")    /* attempts to send it */                                 \
    F(chyba,       Memo,       "Chyba")                /* why the last attempt failed */
KOLT_TABLE(Etrzby, etrzby, ETRZBY, "Evidence tržeb")

} // namespace kolt

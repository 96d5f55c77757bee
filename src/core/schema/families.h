#pragma once

#include "store/declare.h"

// Families of fields that several tables share. A column is addressed by its name, so code written against one table
// of a family works on all of them.
//
// The digits in the VAT columns name a rate slot, not a percentage: 5 is the first reduced rate, 3 the second reduced,
// 22 the basic one, 0 is the zero rate and supplies outside VAT, "osv" is exempt. A final "c" means the document currency.

/// Bases and taxes by rate slot, in the accounting currency.
#define VAT_FIELDS(F)                                                           \
    F(zakladosv, Money, "Osvobozeno")            /* exempt base */              \
    F(zaklad0,   Money, "Základ 0 %")            /* zero rate, outside VAT */   \
    F(zaklad5,   Money, "Základ 1. snížená")     /* base, first reduced */      \
    F(dan5,      Money, "DPH 1. snížená")        /* tax, first reduced */       \
    F(zaklad3,   Money, "Základ 2. snížená")     /* base, second reduced */     \
    F(dan3,      Money, "DPH 2. snížená")        /* tax, second reduced */      \
    F(zaklad22,  Money, "Základ základní")       /* base, basic rate */         \
    F(dan22,     Money, "DPH základní")          /* tax, basic rate */

/// The same in the document currency.
#define VAT_CURRENCY_FIELDS(F)                          \
    F(zakladosvc, Money, "Osvobozeno v měně")           \
    F(zaklad0c,   Money, "Základ 0 % v měně")           \
    F(zaklad5c,   Money, "Základ 1. snížená v měně")    \
    F(dan5c,      Money, "DPH 1. snížená v měně")       \
    F(zaklad3c,   Money, "Základ 2. snížená v měně")    \
    F(dan3c,      Money, "DPH 2. snížená v měně")       \
    F(zaklad22c,  Money, "Základ základní v měně")      \
    F(dan22c,     Money, "DPH základní v měně")

/// The VAT breakdown of a tax advance, whose slots are 1 (first reduced), 2 (basic) and 3 (second reduced).
#define TAX_ADVANCE_VAT_FIELDS(F)                                                                   \
    F(zakladosv, Money, "Osvobozeno")           F(zakladosvc, Money, "Osvobozeno v měně")           \
    F(zaklad0,   Money, "Základ 0 %")           F(zaklad0c,   Money, "Základ 0 % v měně")           \
    F(zaklad1,   Money, "Základ 1. snížená")    F(zaklad1c,   Money, "Základ 1. snížená v měně")    \
    F(dan1,      Money, "DPH 1. snížená")       F(dan1c,      Money, "DPH 1. snížená v měně")       \
    F(zaklad2,   Money, "Základ základní")      F(zaklad2c,   Money, "Základ základní v měně")      \
    F(dan2,      Money, "DPH základní")         F(dan2c,      Money, "DPH základní v měně")         \
    F(zaklad3,   Money, "Základ 2. snížená")    F(zaklad3c,   Money, "Základ 2. snížená v měně")    \
    F(dan3,      Money, "DPH 2. snížená")       F(dan3c,      Money, "DPH 2. snížená v měně")

/// The rounding of the total, and the parts of it that were spread over the bases and taxes.
#define ROUNDING_FIELDS(F)                                                              \
    F(zaokrouh,   Money, "Zaokrouhlení")    F(zaokrouhc,  Money, "Zaokrouhlení v měně") \
    F(zaokzakosv, Money)                    F(zaokzakosc, Money)                        \
    F(zaokzak0,   Money)                    F(zaokzak0c,  Money)                        \
    F(zaokzak5,   Money)                    F(zaokzak5c,  Money)                        \
    F(zaokdan5,   Money)                    F(zaokdan5c,  Money)                        \
    F(zaokzak3,   Money)                    F(zaokzak3c,  Money)                        \
    F(zaokdan3,   Money)                    F(zaokdan3c,  Money)                        \
    F(zaokzak22,  Money)                    F(zaokzak22c, Money)                        \
    F(zaokdan22,  Money)                    F(zaokdan22c, Money)

/// Deducted advances: their total, their bases (zaloha) and taxes (zaldan), and the bases left after them (zakzal).
#define DEDUCTED_ADVANCE_FIELDS(F)                                                  \
    F(zalohakcs, Money, "Zálohy Kč")    F(zalohacast, Money, "Zálohy v měně")       \
    F(zalohaosv, Money)                 F(zalohaosvc, Money)                        \
    F(zaloha0,   Money)                 F(zaloha0c,   Money)                        \
    F(zaloha5,   Money)                 F(zaloha5c,   Money)                        \
    F(zaldan5,   Money)                 F(zaldan5c,   Money)                        \
    F(zaloha3,   Money)                 F(zaloha3c,   Money)                        \
    F(zaldan3,   Money)                 F(zaldan3c,   Money)                        \
    F(zaloha22,  Money)                 F(zaloha22c,  Money)                        \
    F(zaldan22,  Money)                 F(zaldan22c,  Money)                        \
    F(zakzalosv, Money)                 F(zakzalosvc, Money)                        \
    F(zakzal0,   Money)                 F(zakzal0c,   Money)                        \
    F(zakzal5,   Money)                 F(zakzal5c,   Money)                        \
    F(zakzal3,   Money)                 F(zakzal3c,   Money)                        \
    F(zakzal22,  Money)                 F(zakzal22c,  Money)

/// What every receivable and payable knows about being paid.
#define PAID_FIELDS(F)                                                                                  \
    F(zaplkcs,   Money, "Zaplaceno Kč")             /* paid so far, the sum of the payment rows */      \
    F(zaplaceno, Flag,  "Zaplaceno", Indexed)       /* paid, within the tolerance */                    \
    F(dplatby,   Day,   "Poslední platba")          /* date of the last payment */                      \
    F(uhradit,   Flag,  "Uhradit")                  /* marked for a payment order */                    \
    F(uhradkcs,  Money, "Uhradit Kč")               /* what that order pays */                          \
    F(odeslano,  Flag,  "Odesláno do příkazu")      /* included in a payment order */                   \
    F(dodeslano, Day,   "Datum odeslání")           /* and when */                                      \
    F(zapoc,     Flag,  "V zápočtu")                /* included in a set-off */                         \
    F(dzapoc,    Day,   "Datum zápočtu")            /* and when */

/// What a receivable or payable with a currency of its own adds to that.
#define PAID_CURRENCY_FIELDS(F)                                                                         \
    F(mena,       Code(3), "Měna",   Indexed)       /* document currency */                             \
    F(kurz,       Rate,    "Kurz")                  /* its rate */                                      \
    F(castka,     Money,   "Částka", Indexed)       /* total to pay in the document currency */         \
    F(zaplcastka, Money,   "Zaplaceno v měně")      /* paid so far in the document currency */          \
    F(uhradcast,  Money,   "Uhradit v měně")        /* what a payment order pays in that currency */

/// One payment of a record of the table `Header` by a whole paying document.
#define DOCUMENT_PAYMENT_FIELDS(F, Header)                                                              \
    F(id_hlava,   Parent<Header>)                                                                       \
    F(zapldatum,  Day,      "Datum")                /* date of payment */                               \
    F(zaplzpusob, Code(15), "Způsob")               /* "Banka", "Pokladna", "Zápočet" or "VÚD" */       \
    F(zaplucet,   Code(10), "Účet")                 /* own bank account or cash desk */                 \
    F(zapldoklad, Code(10), "Doklad")               /* number of the paying document */                 \
    F(zaplkcs,    Money,    "Zaplaceno Kč")         /* amount in the accounting currency */

/// One payment of a record of the table `Header`, by a whole paying document or by one of its rows.
#define PAYMENT_FIELDS(F, Header)                                                                       \
    DOCUMENT_PAYMENT_FIELDS(F, Header)                                                                  \
    F(zradku,     Flag)                             /* paid by a row of that document */                \
    F(id_radku,   Link)                             /* that row */

/// What a payment of a document with a currency of its own adds to that.
#define PAYMENT_CURRENCY_FIELDS(F)                                                                      \
    F(zaplcastka, Money, "Zaplaceno")               /* amount in the document currency */               \
    F(zaplkurz,   Rate,  "Kurz")                    /* rate of the payment */                           \
    F(kr,         Flag,  "Kurzový rozdíl")          /* settles an exchange difference */                \
    F(hv,         Flag,  "Haléřové vyrovnání")      /* settles a rounding difference */

/// Registration of a cash sale with the tax authority.
#define SALE_REGISTRATION_FIELDS(F)                                     \
    F(eet,    Flag, "EET")  /* the sale is to be registered */          \
    F(id_eet, Link)         /* its record in `etrzby` */

/// The partner's bank account, as it was when the document was written.
#define PARTNER_ACCOUNT_FIELDS(F)                                       \
    F(ucet,    Code(40), "Bankovní účet")   /* account number */        \
    F(iban,    Code(34), "IBAN")                                        \
    F(bic,     Code(11), "BIC")                                         \
    F(menaorg, Code(3),  "Měna účtu")       /* currency of the account */

/// Change types of the public-sector statement.
#define CHANGE_TYPE_FIELDS(F)                                           \
    F(typzmenymd, Code(10), "Typ změny MD")     /* debit side */        \
    F(typzmenyd,  Code(10), "Typ změny D")      /* credit side */

/// Where a document stands: its period, and how it came into the company.
#define ORIGIN_FIELDS(F)                                                                    \
    F(stara,     Flag, "Uzavřené období")   /* of a closed period */                        \
    F(starde,    Flag)                      /* the same in the tax-records edition */       \
    F(archiv,    Flag, "Archiv")            /* of the archive data set */                   \
    F(oldverze,  Flag)                      /* converted from an older format */            \
    F(prihranoi, Flag)                      /* arrived in a transfer package */             \
    F(iddavka,   Link)                      /* the batch of that transfer */                \
    F(zesouboru, Flag)                      /* read from a file, which `impsoub` records */

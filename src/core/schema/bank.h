#pragma once

#include "schema/money_families.h"

namespace kolt {

/// The company's own bank account.
#define BANUCTY(F)                                                                                          \
    F(uct,        Code(1),    "Účet",       Indexed)    /* code */                                          \
    F(nazev,      Name(40),   "Banka",      Indexed)    /* name of the bank */                              \
    F(ucet,       Code(40),   "Číslo účtu", Indexed)    /* account number with the bank code */             \
    F(iban,       Code(34),   "IBAN")                   /* international account number */                  \
    F(bic,        Code(11),   "BIC")                    /* international bank code */                       \
    F(prefix,     Code(11),   "Prefix výpisu")          /* what its statement numbers start with */         \
    F(mena,       Code(3),    "Měna",       Indexed)    /* currency */                                      \
    F(devizovy,   Flag,       "Devizový účet")          /* foreign-currency account */                      \
    F(uver,       Flag,       "Kontokorent / úvěr")     /* may go below zero */                             \
    F(nemonitor,  Flag,       "Nemonitorovat")          /* left out of the company monitor */               \
    F(stred,      Code(5),    "Středisko",  Indexed)    /* cost centre of its new entries */                \
    F(pomuct,     Code(6),    "Analytický účet")        /* analytic account */                              \
    F(pocstav,    Money,      "Počáteční stav v Kč")    /* opening balance in the accounting currency */    \
    F(prijem,     Money,      "Příjem v Kč")            /* receipts */                                      \
    F(vydej,      Money,      "Výdej v Kč")             /* expenditures */                                  \
    F(roczuct,    Money,      "Roční zúčt. kurz. rozdílů") /* yearly settlement of exchange differences */  \
    F(stav,       Money,      "Stav Kč",    Indexed)    /* closing balance */                               \
    F(pocstavzah, Money,      "Počáteční stav")         /* opening balance in the account's currency */     \
    F(prijemzahr, Money,      "Příjem na účet")         /* receipts in that currency */                     \
    F(vydejzahr,  Money,      "Výdej z účtu")           /* expenditures in that currency */                 \
    F(stavzahr,   Money,      "Stav",       Indexed)    /* closing balance in that currency */              \
    F(idecislo_p, Code(10),   "Identifikační číslo")    /* home banking: the client's number */             \
    F(identi_p,   Code(4),    "Identifikace souboru")   /* home banking: file identification */             \
    F(min_p,      Code(3),    "Povolený interval od")   /* home banking: lower bound of the file numbers */ \
    F(max_p,      Code(3),    "Povolený interval do")   /* home banking: their upper bound */               \
    F(cfu_p,      Code(3),    "Číslo pobočky/dávky")    /* home banking: branch or batch number */          \
    F(pripona_p,  Code(3),    "Přípona")                /* home banking: file-name extension */             \
    F(homeformat, Integer(3), "Formát příkazů")         /* home banking: file format of payment orders */
KOLT_TABLE(Banucty, banucty, BANUCTY, "Bankovní účty")

/// Entry of a bank statement: one movement on an account. The entries of a statement share its number.
#define BANKA(F)                                                                                   \
    F(uct,        Code(1),   "Účet",        Indexed)  /* the company's account */                  \
    MONEY_HEADER(F)                                                                                \
    F(zaplaceno,  Day,       "Zaplaceno",   Indexed)  /* value date */                             \
    F(poznamka,   Name(40),  "Účel platby", Indexed)  /* purpose of the payment */                 \
    F(avizo,      Name(140), "Avízo")                 /* the bank's advice text */                 \
    F(mena,       Code(3),   "Měna",        Indexed)  /* currency of the account */                \
    F(kurz,       Rate,      "Kurz")                  /* its exchange rate */                      \
    F(castka,     Money,     "Částka",      Indexed)  /* amount in that currency */                \
    F(devizovy,   Flag,      "Devizový účet")         /* on a foreign-currency account */          \
    F(organ,      Name(50),  "Firma",       Indexed)  /* partner's name */                         \
    F(ucet,       Code(35),  "Číslo účtu")            /* partner's account */                      \
    F(iban,       Code(34),  "IBAN")                  /* its international number */               \
    F(bic,        Code(11),  "BIC")                   /* its international bank code */            \
    MONEY_TAX_ADVANCE(F)                                                                           \
    F(danzalr,    Flag)                               /* a row is a tax advance not yet entered */ \
    F(oznpovinno, Flag,      "Oznamovací povinnost")  /* falls under the notification duty */      \
    F(kontrola,   Flag,      "Kontrola")              /* reviewed */                               \
    F(datvypisu,  Day,       "Datum výpisu")          /* of the imported statement that brought it */
KOLT_TABLE(Banka, banka, BANKA, "Bankovní výpisy")

/// Entry of a statement of a foreign-currency account, without rows. Its pairing is a note of the entry alone: it
/// pays nothing in the paired register.
#define BANKA_Z(F)                                                                                \
    F(uct,        Code(1),   "Účet",        Indexed)  /* the company's account */                 \
    MONEY_HEADER(F)                                                                               \
    F(zaplaceno,  Day,       "Zaplaceno",   Indexed)  /* date of payment, whose rate applies */   \
    F(mena,       Code(3),   "Měna",        Indexed)  /* currency, a row of `kurzy` */            \
    F(kurz,       Rate,      "Kurz")                  /* its exchange rate */                     \
    F(castka,     Money,     "Částka",      Indexed)  /* amount in that currency */               \
    F(organ,      Name(40),  "Firma",       Indexed)  /* partner's name */                        \
    F(ucet,       Code(35),  "Číslo účtu")            /* partner's account */                     \
    F(iban,       Code(35),  "IBAN")                  /* its international number */              \
    F(bic,        Code(40),  "BIC")                   /* its bank's code */
KOLT_TABLE(Banka_z, banka_z, BANKA_Z, "Valutové bankovní výpisy")

/// Row of a statement entry.
#define BANKAR(F)                                                               \
    F(id_hlava, Parent<Banka>)                                                  \
    MONEY_ROW(F)                                                                \
    F(castka,   Money,    "Částka")      /* amount in the account's currency */ \
    F(organ,    Name(40), "Firma")       /* partner's name */                   \
    F(ucet,     Code(35), "Číslo účtu")  /* partner's account */                \
    MONEY_TAX_ADVANCE(F)                                                        \
    MONEY_DEDUCTION(F)
KOLT_TABLE(Bankar, bankar, BANKAR, "Položky bankovních výpisů")

} // namespace kolt

#pragma once

#include "store/declare.h"

namespace kolt {

/// Payment order: one payment that the company is about to send to its bank. Orders paid at home and orders paid
/// abroad are twin tables of one description.
#define BANPRIK(F)                                                                                          \
    F(typ,       Code(1),    "Typ")                       /* "P": payment order */                          \
    F(muj_uct,   Code(1),    "Na vrub",     Indexed)      /* own bank account to debit, its code */         \
    F(muj_ucet,  Code(35),   "Vlastní účet")              /* its number without the bank code */            \
    F(muj_bank,  Code(4),    "Vlastní banka")             /* its bank code */                               \
    F(firma,     Name(100),  "Ve prospěch", Indexed)      /* payee's name */                                \
    F(ico,       Code(10),   "IČO")                       /* payee's registration number */                 \
    F(ucet,      Code(35),   "Číslo účtu")                /* payee's account without the bank code */       \
    F(bank,      Code(4),    "Kód banky")                 /* payee's bank code */                           \
    F(iban,      Code(34),   "IBAN")                      /* payee's international account number */        \
    F(bic,       Code(11),   "BIC")                       /* payee's international bank code */             \
    F(castka,    Money,      "Částka",      Indexed)      /* amount to pay, in `mena` */                    \
    F(mena,      Code(3),    "Měna",        Indexed)      /* currency */                                    \
    F(var_sym,   Code(10),   "Variabilní",  Indexed)      /* variable symbol */                             \
    F(spe_sym,   Code(10),   "Specifický")                /* specific symbol */                             \
    F(kon_sym,   Code(4),    "Konstantní")                /* constant symbol */                             \
    F(zapldne,   Day,        "Splatnost",   Indexed)      /* due date of the order */                       \
    F(zaplatit,  Flag,       "Zaplatit",    Indexed)      /* approved for payment */                        \
    F(zaplaceno, Day,        "Uhrazeno",    Indexed)      /* date of payment; empty while unpaid */         \
    F(poznamka,  Name(40),   "Poznámka")                  /* note */                                        \
    F(zdroj,     Name(30),   "Zdroj")                     /* the register the order came from */            \
    F(doklad,    Code(10),   "Doklad")                    /* number of its document */                      \
    F(uzivatel,  Code(20),   "Poslal")                    /* who put the order into the register */         \
    F(uzivdat,   Day,        "Dne")                       /* and when */                                    \
    F(tst_stav,  Integer(1), "Spolehlivost")              /* payee's reliability as a VAT payer */          \
    F(tst_date,  Day,        "Nespolehlivý od")           /* the date the register gives with it */         \
    F(tbu_stav,  Integer(1), "Zveřejněný účet")           /* whether the payee's account is published */    \
    F(tbu_date,  Day,        "Účet zveřejněn")            /* the date the register gives with it */
KOLT_TABLE(Banprik, banprik, BANPRIK, "Příkazy k úhradě")
KOLT_TABLE(Banpri_z, banpri_z, BANPRIK, "Zahraniční příkazy k úhradě")

} // namespace kolt

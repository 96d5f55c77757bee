#pragma once

#include "schema/families.h"

namespace kolt {

/// A receivable or payable that is no invoice: one amount in the accounting currency, without VAT.
#define OTHER_DEBT_FIELDS(F, partner)                                                              \
    F(doklad,    Code(10), "Doklad", Indexed)      /* document number */                           \
    F(druh,      Code(3),  "Druh", Indexed)        /* document kind, of the group "OV" or "OP" */  \
    F(datum,     Day,      "Datum", Indexed)       /* date of entry */                             \
    F(pripad,    Day,      "Účet. případ")         /* date of the accounting case */               \
    F(vystavena, Day,      "Vystaveno")            /* issue date */                                \
    F(splatnost, Day,      "Splatnost", Indexed)   /* due date */                                  \
    F(datvyst,   Moment)                           /* when it was written */                       \
    F(ico,       Code(10), "IČO")                  /* partner's registration number */             \
    F(kdo,       Name(50), partner, Indexed)       /* partner's name */                            \
    F(variabil,  Code(10), "Var.symbol", Indexed)  /* variable symbol */                           \
    F(konstsym,  Code(4),  "Kon.symbol")           /* constant symbol */                           \
    F(foruhr,    Code(15), "Forma úhrady")         /* payment form */                              \
    F(predmet,   Name(40), "Předmět", Indexed)     /* subject */                                   \
    F(stred,     Code(5),  "Středisko")            /* cost centre */                               \
    F(aktivita,  Code(10), "Aktivita")             /* activity */                                  \
    F(kcs,       Money,    "Částka Kč", Indexed)   /* amount; a credit note is negative */         \
    PAID_FIELDS(F)                                                                                 \
    CHANGE_TYPE_FIELDS(F)                                                                          \
    F(id_denik,  Link,     "", Indexed)            /* journal document; 0 when not posted */       \
    ORIGIN_FIELDS(F)

/// Other receivable.
#define POH2(F) OTHER_DEBT_FIELDS(F, "Dlužník")
// The lists sort by what remains to be paid.
KOLT_TABLE(Poh2, poh2, POH2, "Evidence ostatních pohledávek", Index{ico, variabil},
           TermIndex{"remainder", Filter(kcs - zaplkcs)})

#define POH2P(F) PAYMENT_FIELDS(F, Poh2)
KOLT_TABLE(Poh2p, poh2p, POH2P, "Platby ostatních pohledávek")

/// Other payable.
#define ZAV2(F) OTHER_DEBT_FIELDS(F, "Věřitel") PARTNER_ACCOUNT_FIELDS(F)
KOLT_TABLE(Zav2, zav2, ZAV2, "Evidence ostatních závazků", Index{ico, variabil},
           TermIndex{"remainder", Filter(kcs - zaplkcs)})

#define ZAV2P(F) PAYMENT_FIELDS(F, Zav2)
KOLT_TABLE(Zav2p, zav2p, ZAV2P, "Platby ostatních závazků")

/// The card of a recurring receivable or payable. Its `zaplaceno` means that the payments have ended.
#define RECURRING_FIELDS(F)                                                                           \
    F(evidcis,    Code(10),   "Evid.číslo", Indexed)     /* number of the card */                     \
    F(druh,       Code(3),    "Druh")                    /* document kind */                          \
    F(stred,      Code(5),    "Středisko")               /* cost centre */                            \
    F(ico,        Code(10),   "IČO")                     /* partner's registration number */          \
    F(firma,      Name(50),   "Firma", Indexed)          /* partner's name */                         \
    F(dic,        Code(20),   "DIČ")                     /* partner's VAT number */                   \
    F(platcedph,  Flag,       "Plátce DPH")              /* the partner pays VAT */                   \
    F(variabil,   Code(10),   "Var.symbol", Indexed)     /* variable symbol */                        \
    F(konstsym,   Code(4),    "Kon.symbol")              /* constant symbol */                        \
    F(nazev,      Name(40),   "Předmět", Indexed)        /* subject of the payments */                \
    F(foruhr,     Code(15),   "Forma úhrady")            /* payment form */                           \
    F(ex,         Code(2),    "Typ daň. dokladu")        /* VAT document type */                      \
    F(ecdd,       Code(60),   "Ev. číslo daň. dokladu")  /* evidence number of the tax document */    \
    F(perioda,    Code(10),   "Perioda")                 /* "měsíc", "kvartál", "půlrok" or "rok" */  \
    F(prvsplatka, Day,        "1.splátka", Indexed)      /* date of the first instalment */           \
    F(splatnost,  Day,        "Splatnost")               /* due date of the next one */               \
    F(pocsplatek, Integer(3), "Splátek", Indexed)        /* number of instalments */                  \
    F(zaplsplat,  Integer(3), "Zapl.", Indexed)          /* how many are paid */                      \
    F(splatkaosv, Money,      "Osvobozeno")              /* an instalment's exempt base */            \
    F(splatka0,   Money,      "Základ 0 %")              /* its base at the zero rate */              \
    F(splatka5,   Money,      "Základ 1. snížená")       /* at the first reduced rate */              \
    F(splatka3,   Money,      "Základ 2. snížená")       /* at the second reduced rate */             \
    F(splatka22,  Money,      "Základ základní")         /* at the basic rate */                      \
    F(dan5,       Money,      "DPH 1. snížená")          /* its tax at the first reduced rate */      \
    F(dan3,       Money,      "DPH 2. snížená")          /* at the second reduced rate */             \
    F(dan22,      Money,      "DPH základní")            /* at the basic rate */                      \
    F(splatka,    Money,      "Splátka", Indexed)        /* one instalment: bases and taxes */        \
    F(splatkazal, Money,      "Ze zálohy")               /* its part that settles the advance */      \
    F(splatkauhr, Money,      "K úhradě", Indexed)       /* and the part to pay */                    \
    F(cena,       Money,      "Orientační cena")         /* approximate price with VAT */             \
    F(zaloha,     Money,      "Záloha")                  /* advance paid for the instalments */       \
    PAID_FIELDS(F)                                                                                    \
    ORIGIN_FIELDS(F)

/// An instalment of a card of the table `Header`.
#define INSTALMENT_FIELDS(F, Header)                                         \
    F(id_hlava, Parent<Header>)                                              \
    F(datum,    Day,   "Datum")     /* date of the instalment */             \
    VAT_FIELDS(F)                                                            \
    F(splatka,  Money, "Splátka")   /* bases and taxes */                    \
    F(zaloha,   Money, "Záloha")    /* the part that settles the advance */  \
    F(kuhrade,  Money, "K úhradě")  /* the part to pay */

/// Recurring receivable, with its planned instalments (k), those that enter VAT (s) and its payments (p).
#define POH4(F) RECURRING_FIELDS(F)
KOLT_TABLE(Poh4, poh4, POH4, "Pohledávky: opakující se platby", Index{ico, variabil})

#define POH4K(F) INSTALMENT_FIELDS(F, Poh4)
KOLT_TABLE(Poh4k, poh4k, POH4K, "Kalendář opakujících se pohledávek")

#define POH4S(F) INSTALMENT_FIELDS(F, Poh4) F(zaplaceno, Flag, "Zaplaceno")
KOLT_TABLE(Poh4s, poh4s, POH4S, "Splátky opakujících se pohledávek")

#define POH4P(F) PAYMENT_FIELDS(F, Poh4)
KOLT_TABLE(Poh4p, poh4p, POH4P, "Platby opakujících se pohledávek")

/// Recurring payable, with the same three tables.
#define ZAV4(F)                                                                \
    RECURRING_FIELDS(F)                                                        \
    F(narok,    Code(1), "Nárok")  /* right to deduct VAT */                   \
    F(tst_stav, Integer(2))        /* partner's reliability as a VAT payer */  \
    F(tst_date, Day)               /* when that was tested */
KOLT_TABLE(Zav4, zav4, ZAV4, "Závazky: opakující se platby", Index{ico, variabil})

#define ZAV4K(F) INSTALMENT_FIELDS(F, Zav4)
KOLT_TABLE(Zav4k, zav4k, ZAV4K, "Kalendář opakujících se závazků")

#define ZAV4S(F) INSTALMENT_FIELDS(F, Zav4) F(zaplaceno, Flag, "Zaplaceno")
KOLT_TABLE(Zav4s, zav4s, ZAV4S, "Splátky opakujících se závazků")

#define ZAV4P(F) PAYMENT_FIELDS(F, Zav4)
KOLT_TABLE(Zav4p, zav4p, ZAV4P, "Platby opakujících se závazků")

} // namespace kolt

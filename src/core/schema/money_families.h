#pragma once

#include "schema/families.h"

// The fields that cash documents, bank statement entries and general documents share.

/// The receivable or payable that a header or a row pays.
#define MONEY_PAIRING(F)                                                                                           \
    F(variabil,   Code(10), "Variab.s.", Indexed)  /* variable symbol; "SOUHRN" on a header over several */        \
    F(sparovano,  Flag,     "Spárováno")           /* paired */                                                    \
    F(sparevid,   Code(3),  "s evidencí")          /* pairing code: with the direction, names the paid register */ \
    F(spardoklad, Code(10), "s dokladem")          /* number of the paid document */                               \
    F(id_evid,    Link,     "",          Indexed)  /* the paid document */                                         \
    F(id_plat,    Link)                            /* the payment row that the last save wrote */                  \
    F(pmena,      Code(3),  "Pár. měna")           /* currency of the paid document */                             \
    F(pcastka,    Money,    "Pár. částka")         /* amount in that currency */

/// Cost objects, and the change types of the public-sector statement.
#define MONEY_CLASSIFICATION(F)                             \
    F(stred,      Code(5),  "Středisko")  /* cost centre */ \
    F(zakazka,    Code(10), "Zakázka")    /* job */         \
    F(aktivita,   Code(10), "Aktivita")   /* activity */    \
    CHANGE_TYPE_FIELDS(F)

/// What every header has.
#define MONEY_HEADER(F)                                                                          \
    F(doklad,    Code(10), "Doklad",    Indexed)  /* number */                                   \
    F(druh,      Code(3),  "Druh",      Indexed)  /* document kind */                            \
    F(pv,        Code(1),  "P/V",       Indexed)  /* "P" money in, "V" money out */              \
    F(datum,     Day,      "Datum",     Indexed)  /* date of entry */                            \
    F(ico,       Code(10), "IČO",       Indexed)  /* partner */                                  \
    F(kcs,       Money,    "Částka Kč", Indexed)  /* total in the accounting currency */         \
    MONEY_PAIRING(F)                                                                             \
    MONEY_CLASSIFICATION(F)                                                                      \
    F(id_denik,  Link,     "",          Indexed)  /* journal document; 0 when not posted */      \
    F(neuctovat, Flag,     "Neúčtovat")           /* an archive document that is never posted */ \
    F(stara,     Flag,     "Uzavřené období")     /* of a closed period */                       \
    F(archiv,    Flag,     "Archiv")              /* of the archive */

/// What every row has.
#define MONEY_ROW(F)                                                                       \
    F(kcs,       Money,    "Částka Kč")    /* amount in the accounting currency */         \
    MONEY_PAIRING(F)                                                                       \
    F(evidjezap, Flag)                     /* the last save left the paid document paid */ \
    F(ico,       Code(10), "IČO")          /* partner */                                   \
    F(poznamka,  Name(40), "Účel platby")  /* purpose of the payment */                    \
    F(poznamka2, Memo,     "Poznámka")     /* longer note */                               \
    F(md,        Code(6),  "Má dáti")      /* debit account */                             \
    F(d,         Code(6),  "Dal")          /* credit account */                            \
    F(sloupec,   Code(6),  "Sloupec")      /* column of the cash journal in tax records */ \
    MONEY_CLASSIFICATION(F)

/// The payment of an advance, on a header or a row.
#define MONEY_TAX_ADVANCE(F)                                                                            \
    F(danzal,    Flag,     "Evidence záloh")  /* to be entered in the tax-advance register */           \
    F(dokladdz,  Code(10), "Doklad DZ")       /* its number there; "SOUHRN" on a header over several */ \
    F(id_danzal, Link)                        /* its record there */

/// The issued invoice that deducts a row as an advance.
#define MONEY_DEDUCTION(F)                                                             \
    F(doklad_fa, Code(10), "Odečteno na faktuře", Indexed)  /* the invoice's number */ \
    F(id_poh1,   Link)                                      /* the invoice */          \
    F(id_poh1dz, Link)                                      /* its deducting row */

/// How a header enters the VAT records.
#define MONEY_VAT_CLASSIFICATION(F)                                                                      \
    F(kdo,       Name(50), "Firma", Indexed)              /* partner's name */                           \
    F(dic,       Code(20), "DIČ")                         /* partner's VAT number */                     \
    F(platcedph, Flag,     "Plátce DPH")                  /* the partner pays VAT */                     \
    F(uskut,     Day,      "Uskut.zd.pl.")                /* date of the taxable supply */               \
    F(uplat,     Day,      "Uplat.odpočtu")               /* date from which the deduction is claimed */ \
    F(ex,        Code(2),  "Typ daňového dokladu")        /* VAT document type */                        \
    F(narok,     Code(1),  "Nárok")                       /* right to deduct VAT; "X" on a receipt */    \
    F(kodpln,    Code(1),  "Kód plnění")                  /* supply code of an EU supply */              \
    F(kodsazeu,  Code(3),  "Země registrace")             /* EU country whose rates apply */             \
    F(ecdd,      Code(60), "Ev. číslo daňového dokladu")  /* evidence number of the tax document */

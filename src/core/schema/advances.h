#pragma once

#include "schema/invoices.h"

namespace kolt {

/// How an issued advance invoice was made. The types 6 to 8 belong to the receivables menu.
enum class TypZalohy {
    Skladova = 1,       ///< from stock cards
    Textova,            ///< text rows
    DleVzorove,         ///< from a model invoice; not offered
    DleObjednavky,      ///< from a received order
    DleViceObjednavek,  ///< from several orders; not offered
    BezRadku,           ///< no rows, only a typed VAT breakdown
    TextovaPoh,         ///< text rows
    Cenikova,           ///< priced from the small price list
};

/// Issued advance invoice.
#define POH3(F)                                                                                        \
    F(typfa,     Choice<TypZalohy>, "Typ fakturace")     /* how it was made */                         \
    ISSUED_HEADER_FIELDS(F)                                                                            \
    F(konecnafa, Code(10),          "Konečná fa")        /* the final invoice that deducted it */      \
    F(zrusena,   Flag,              "Zrušena", Indexed)  /* cancelled; only then may it be deleted */
KOLT_TABLE(Poh3, poh3, POH3, "Evidence vydaných zálohových faktur")

/// Row of an issued advance invoice.
#define POH3R(F) ISSUED_ROW_FIELDS(F, Poh3)
KOLT_TABLE(Poh3r, poh3r, POH3R, "Řádky vydaných zálohových faktur")

/// Payment of an issued advance invoice.
#define POH3P(F) PAYMENT_FIELDS(F, Poh3) PAYMENT_CURRENCY_FIELDS(F) SALE_REGISTRATION_FIELDS(F)
KOLT_TABLE(Poh3p, poh3p, POH3P, "Platby vydaných zálohových faktur")

/// A document that the advance invoice was made from.
#define POH3Z(F)                                                 \
    F(id_hlava,   Parent<Poh3>)                                  \
    F(objednavky, Code(20), "Objednávky")  /* received order */
KOLT_TABLE(Poh3z, poh3z, POH3Z, "Zdroje vydaných zálohových faktur")

/// Tax advance: the tax document of an advance payment, which invoices then draw on.
#define DANZAL(F)                                                                                        \
    F(doklad,    Code(10),  "Doklad", Indexed)      /* document number */                                \
    F(druh,      Code(3),   "Druh")                 /* document kind */                                  \
    F(pv,        Code(1),   "P/V")                  /* "P" received, "V" paid out */                     \
    F(datum,     Day,       "Datum", Indexed)       /* date of entry */                                  \
    F(zaplaceno, Day,       "Zaplaceno")            /* when the advance was paid */                      \
    F(uplat,     Day,       "Uplatnění DPH")        /* when its VAT is claimed */                        \
    F(uplatneno, Flag,      "DPH uplatněna")        /* its VAT was claimed */                            \
    F(variabil,  Code(10),  "Var.symbol", Indexed)  /* variable symbol */                                \
    F(ico,       Code(10),  "IČO", Indexed)         /* partner's registration number */                  \
    F(kdo,       Name(100), "Firma")                /* partner's name */                                 \
    F(obsah,     Name(100), "Obsah")                /* subject */                                        \
    F(stred,     Code(5),   "Středisko")            /* cost centre */                                    \
    F(zakazka,   Code(10),  "Zakázka")              /* job */                                            \
    F(ex,        Code(2),   "Typ daň. dokladu")     /* VAT document type */                              \
    F(narok,     Code(1),   "Nárok")                /* right to deduct VAT */                            \
    F(dobropis,  Flag,      "Opravný doklad")       /* credit note */                                    \
    F(dobrdat,   Day,       "Doručení opravy")      /* its delivery */                                   \
    F(zbanpok,   Flag)                              /* made from a bank or cash document */              \
    F(puvevid,   Code(3))                           /* the register of that document: "BAN" or "POK" */  \
    F(id_puv,    Link,      "", Indexed)            /* its header */                                     \
    F(puvdoklad, Code(10),  "Původní doklad")       /* its number */                                     \
    F(mena,      Code(3),   "Měna")                 /* currency */                                       \
    F(kurz,      Rate,      "Kurz")                 /* its rate */                                       \
    F(castka,    Money,     "Částka")               /* total in that currency */                         \
    F(kcs,       Money,     "Částka Kč")            /* total in the accounting currency */               \
    F(cerpcast,  Money,     "Čerpáno")              /* drawn by invoices, in its currency */             \
    F(cerpkcs,   Money,     "Čerpáno Kč")           /* and in the accounting currency */                 \
    F(cerpano,   Flag,      "Vyčerpáno")            /* fully drawn */                                    \
    TAX_ADVANCE_VAT_FIELDS(F)                                                                            \
    F(id_denik,  Link,      "", Indexed)            /* journal document; 0 when not posted */            \
    ORIGIN_FIELDS(F)
KOLT_TABLE(Danzal, danzal, DANZAL, "Evidence daňových záloh")

} // namespace kolt

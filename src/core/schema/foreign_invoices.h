#pragma once

#include "schema/invoices.h"

namespace kolt {

// The older registers of invoices and advance invoices in a foreign currency. The current registers keep foreign
// documents themselves; these come with the data of older installations, and the older foreign matching runs pay
// them by whole money documents. A field has the name and width of the same field in the current register, so that a
// record moves into it field by field.

/// What the four older foreign registers share.
#define FOREIGN_DOCUMENT_FIELDS(F)                                                                   \
    F(doklad,     Code(10),  "Doklad", Indexed)       /* document number */                          \
    F(druh,       Code(3),   "Druh")                  /* document kind */                            \
    F(variabil,   Code(10),  "Var.symbol", Indexed)   /* variable symbol, by which it is paid */     \
    F(konstsym,   Code(4),   "Kon.symbol")            /* constant symbol */                          \
    F(datum,      Day,       "Datum", Indexed)        /* date of entry */                            \
    F(vystavena,  Day,       "Vystavena")             /* issue date */                               \
    F(splatnost,  Day,       "Splatnost")             /* due date */                                 \
    F(prijemce2,  Name(100), "Příjemce 2")            /* second line of the recipient */             \
    F(stred,      Code(5),   "Středisko")             /* cost centre */                              \
    F(zakazka,    Code(10),  "Zakázka")               /* job */                                      \
    F(ex,         Code(2),   "Typ daň. dokladu")      /* VAT document type */                        \
    F(mena,       Code(3),   "Měna")                  /* document currency */                        \
    F(kurz,       Rate,      "Kurz")                  /* its rate */                                 \
    F(castka,     Money,     "Částka")                /* total to pay in the document currency */    \
    F(zaplcastka, Money,     "Zaplaceno v měně")      /* paid so far in that currency */             \
    F(kcs,        Money,     "Částka Kč")             /* total to pay in the accounting currency */  \
    F(zaplkcs,    Money,     "Zaplaceno Kč")          /* paid so far in the accounting currency */   \
    F(zaplaceno,  Flag,      "Zaplaceno", Indexed)    /* paid, within the tolerance */               \
    F(odeslano,   Flag,      "Odesláno do příkazu")   /* included in a payment order */              \
    F(stara,      Flag,      "Uzavřené období")       /* of a closed period */                       \
    F(starde,     Flag)                               /* the same in the tax-records edition */

/// What the two issued ones add: the customer, and the type, warehouse, surcharge, rounding and taxable supply of an
/// issued invoice.
#define FOREIGN_ISSUED_FIELDS(F)                                                                                \
    FOREIGN_DOCUMENT_FIELDS(F)                                                                                  \
    F(icoodb,     Code(10),      "IČO", Indexed)         /* customer's registration number */                   \
    F(nazodb,     Name(100),     "Odběratel", Indexed)   /* customer's name */                                  \
    F(predmet,    Name(100),     "Předmět")              /* subject */                                          \
    F(typfa,      Choice<TypFa>, "Typ fakturace")        /* how it was made */                                  \
    F(sklad,      Code(3),       "Sklad")                /* warehouse */                                        \
    F(prirazka,   Code(2),       "Přirážka/sleva")       /* code of the document surcharge or discount */       \
    F(prirazkapr, Number(9, 2),  "Přirážka %")           /* its percentage; a discount is negative */           \
    F(zaokrouh,   Money,         "Zaokrouhlení")         /* rounding of the total, in the document currency */  \
    F(uskut,      Day,           "Uskut.zd.pl.")         /* date of the taxable supply */

/// What the two received ones add: the supplier.
#define FOREIGN_RECEIVED_FIELDS(F)                                                             \
    FOREIGN_DOCUMENT_FIELDS(F)                                                                 \
    F(icodod,     Code(10),  "IČO")                      /* supplier's registration number */  \
    F(nazdod,     Name(100), "Dodavatel", Indexed)       /* supplier's name */                 \
    F(predmet,    Name(30),  "Předmět")                  /* subject */                         \
    F(dosla,      Day,       "Došla")                    /* when it arrived */

/// What the two invoices add: the advances that they deduct, and their journal document.
#define FOREIGN_INVOICE_FIELDS(F)                                                                  \
    F(zakladkcs,  Money,     "Celkem před odpočtem Kč")  /* total before the deducted advances */  \
    F(zakladcast, Money,     "Celkem před odpočtem")     /* the same in the document currency */   \
    F(zalohakcs,  Money,     "Zálohy Kč")                /* deducted advances */                   \
    F(zalohacast, Money,     "Zálohy v měně")            /* the same in the document currency */   \
    F(id_denik,   Link,      "", Indexed)                /* journal document; 0 when not posted */

/// What the two advance invoices add.
#define FOREIGN_ADVANCE_FIELDS(F)                                                                 \
    F(konecnafa,  Code(10),  "Konečná fa")               /* the final invoice that settles it */  \
    F(zrusena,    Flag,      "Zrušena")                  /* cancelled */

/// A payment of an older foreign document. The older runs pay by whole money documents, so it names no row of one.
#define FOREIGN_PAYMENT_FIELDS(F, Header) DOCUMENT_PAYMENT_FIELDS(F, Header) PAYMENT_CURRENCY_FIELDS(F)

/// Issued invoice in a foreign currency, of the older register. Its payments are found by the variable symbol alone.
#define POH1_Z(F) FOREIGN_ISSUED_FIELDS(F) FOREIGN_INVOICE_FIELDS(F)
KOLT_TABLE(Poh1_z, poh1_z, POH1_Z, "Evidence vydaných zahraničních faktur")

/// Payment of an older foreign issued invoice.
#define POH1P_Z(F) FOREIGN_PAYMENT_FIELDS(F, Poh1_z)
KOLT_TABLE(Poh1p_z, poh1p_z, POH1P_Z, "Platby vydaných zahraničních faktur")

/// Issued advance invoice in a foreign currency, of the older register.
#define POH3_Z(F) FOREIGN_ISSUED_FIELDS(F) FOREIGN_ADVANCE_FIELDS(F)
KOLT_TABLE(Poh3_z, poh3_z, POH3_Z, "Evidence vydaných zahraničních zálohových faktur")

/// Payment of an older foreign issued advance invoice.
#define POH3P_Z(F) FOREIGN_PAYMENT_FIELDS(F, Poh3_z)
KOLT_TABLE(Poh3p_z, poh3p_z, POH3P_Z, "Platby vydaných zahraničních zálohových faktur")

/// Received invoice in a foreign currency, of the older register. Its payments are found by the supplier and the
/// variable symbol.
#define ZAV1_Z(F)                                                                           \
    FOREIGN_RECEIVED_FIELDS(F)                                                              \
    FOREIGN_INVOICE_FIELDS(F)                                                               \
    F(uskut,      Day,       "Uskut.zd.pl.")             /* date of the taxable supply */   \
    F(dph,        Flag,      "Samovyměření DPH")         /* we assess the VAT ourselves */  \
    F(dph_odna,   Code(10),  "Doklad samovyměření")      /* number of that record in `dph_odna` */
KOLT_TABLE(Zav1_z, zav1_z, ZAV1_Z, "Evidence přijatých zahraničních faktur", Index{icodod, variabil})

/// Payment of an older foreign received invoice.
#define ZAV1P_Z(F) FOREIGN_PAYMENT_FIELDS(F, Zav1_z)
KOLT_TABLE(Zav1p_z, zav1p_z, ZAV1P_Z, "Platby přijatých zahraničních faktur")

/// Received advance invoice in a foreign currency, of the older register.
#define ZAV3_Z(F) FOREIGN_RECEIVED_FIELDS(F) FOREIGN_ADVANCE_FIELDS(F)
KOLT_TABLE(Zav3_z, zav3_z, ZAV3_Z, "Evidence přijatých zahraničních zálohových faktur", Index{icodod, variabil})

/// Payment of an older foreign received advance invoice.
#define ZAV3P_Z(F) FOREIGN_PAYMENT_FIELDS(F, Zav3_z)
KOLT_TABLE(Zav3p_z, zav3p_z, ZAV3P_Z, "Platby přijatých zahraničních zálohových faktur")

} // namespace kolt

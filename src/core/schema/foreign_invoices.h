#pragma once

#include "schema/families.h"

namespace kolt {

// The older registers of invoices and advance invoices in a foreign currency, kept apart from the others. No window
// of this program writes them; the older foreign matching runs pay what companies carried over in them.

/// What each of them keeps of a document.
#define OLDER_FOREIGN_DOCUMENT(F)                                                               \
    F(doklad,     Code(10), "Doklad", Indexed)      /* document number */                        \
    F(variabil,   Code(10), "Var.symbol", Indexed)  /* variable symbol */                        \
    F(mena,       Code(3),  "Měna")                 /* currency */                               \
    F(kurz,       Rate,     "Kurz")                 /* its rate */                               \
    F(castka,     Money,    "Částka")               /* total in the currency */                  \
    F(kcs,        Money,    "Částka Kč")            /* and in the accounting currency */         \
    F(zaplcastka, Money,    "Zaplaceno")            /* paid in the currency */                   \
    F(zaplkcs,    Money,    "Zaplaceno Kč")         /* and in the accounting currency */         \
    F(zaplaceno,  Flag,     "Uhrazeno", Indexed)    /* paid */                                   \
    F(odeslano,   Flag,     "Odesláno do příkazu")  /* included in a payment order */

#define OLDER_FOREIGN_ISSUED(F) \
    OLDER_FOREIGN_DOCUMENT(F)   \
    F(icoodb, Code(10), "IČO")  /* customer's registration number */
#define OLDER_FOREIGN_RECEIVED(F) \
    OLDER_FOREIGN_DOCUMENT(F)     \
    F(icodod, Code(10), "IČO")    /* supplier's registration number */

KOLT_TABLE(Poh1_z, poh1_z, OLDER_FOREIGN_ISSUED, "Vydané zahraniční faktury")
KOLT_TABLE(Poh3_z, poh3_z, OLDER_FOREIGN_ISSUED, "Vydané zahraniční zálohové faktury")
KOLT_TABLE(Zav1_z, zav1_z, OLDER_FOREIGN_RECEIVED, "Přijaté zahraniční faktury", Index{icodod, variabil})
KOLT_TABLE(Zav3_z, zav3_z, OLDER_FOREIGN_RECEIVED, "Přijaté zahraniční zálohové faktury", Index{icodod, variabil})

#define POH1P_Z(F) PAYMENT_FIELDS(F, Poh1_z) PAYMENT_CURRENCY_FIELDS(F)
KOLT_TABLE(Poh1p_z, poh1p_z, POH1P_Z, "Platby vydaných zahraničních faktur")
#define POH3P_Z(F) PAYMENT_FIELDS(F, Poh3_z) PAYMENT_CURRENCY_FIELDS(F)
KOLT_TABLE(Poh3p_z, poh3p_z, POH3P_Z, "Platby vydaných zahraničních zálohových faktur")
#define ZAV1P_Z(F) PAYMENT_FIELDS(F, Zav1_z) PAYMENT_CURRENCY_FIELDS(F)
KOLT_TABLE(Zav1p_z, zav1p_z, ZAV1P_Z, "Platby přijatých zahraničních faktur")
#define ZAV3P_Z(F) PAYMENT_FIELDS(F, Zav3_z) PAYMENT_CURRENCY_FIELDS(F)
KOLT_TABLE(Zav3p_z, zav3p_z, ZAV3P_Z, "Platby přijatých zahraničních zálohových faktur")

} // namespace kolt

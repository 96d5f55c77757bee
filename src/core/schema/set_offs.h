#pragma once

#include "schema/money_families.h"

namespace kolt {

/// Set-off: one receivable ("P") or payable ("V") of a partner settled against a counter-claim of his, without money
/// moving. The set-offs in foreign currencies stand in the same table, with the paid document's currency in `pmena`.
#define ZAPOC1(F)                                                                                   \
    MONEY_HEADER(F)                                                                                 \
    F(organ,        Name(40), "Firma",     Indexed)  /* partner's name */                           \
    F(zaplaceno,    Day,      "Započteno", Indexed)  /* date of the set-off, and of the case */     \
    F(oznpovinnost, Flag,     "Oznamovací povinnost") /* falls under the notification duty */       \
    F(mena,         Code(3),  "Měna")                /* currency of the set-off */                  \
    F(kurz,         Rate,     "Kurz")                /* its rate */                                 \
    F(castka,       Money,    "Částka")              /* amount in that currency */                  \
    F(pkurz,        Rate,     "Pár. kurz")           /* rate of the paid document's currency */     \
    F(predmet,      Name(40), "Předmět")             /* subject, the journal's note */
KOLT_TABLE(Zapoc1, zapoc1, ZAPOC1, "Provedené zápočty")
/// The set-offs in a foreign currency, in a register of their own: `castka` in `mena` at `kurz` makes `kcs`.
KOLT_TABLE(Zapoc1_z, zapoc1_z, ZAPOC1, "Provedené zahraniční zápočty")

} // namespace kolt

#pragma once

#include "base/decimal.h"
#include "store/record.h"

namespace kolt {

class Database;

/// The postage of a consignment by the tariff of its correspondence type (a `posta3` record): the rate of its weight
/// band, the fee of a money order for its cash on delivery, the special-handling surcharge of the type, and for a
/// declared value over 30 000 Kč a surcharge for each started 10 000 Kč of it. Weights above 15 kg pay the 15 kg rate.
Decimal Vyplatne(const Record& tariff, const Decimal& dobirka, const Decimal& hmotnost, const Decimal& udana);
/// The same for a type code; 0 for a type that the table lacks.
Decimal Vyplatne(Database& database, const QString& typ, const Decimal& dobirka, const Decimal& hmotnost,
                 const Decimal& udana);

} // namespace kolt

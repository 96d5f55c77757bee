#pragma once

#include "base/date.h"

namespace kolt {

class Database;

/// Adds a consignment for each received invoice that arrived in the period and is not in the incoming mail yet: the
/// same supplier and variable symbol. It is numbered after `last`, dated on the arrival, and pairs with the invoice.
int Posta1_1(Database& db, Date from, Date to, const QString& last);
/// Adds a consignment for each issued invoice of the period that is not in the outgoing mail yet.
int Posta2_1(Database& db, Date from, Date to, const QString& last);

} // namespace kolt

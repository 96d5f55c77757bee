#pragma once

#include "store/record.h"

namespace kolt {

class Database;

/// Raises the reserve of the card of each row in the order's warehouse by the row's quantity, within the caller's
/// transaction. A row whose mark names no card of the warehouse reserves nothing. Returns how many rows reserved.
int reserveOrderedStock(Database& db, const Record& order, const Records& rows);

} // namespace kolt

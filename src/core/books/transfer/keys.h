#pragma once

#include "books/transfer/transfer.h"

namespace kolt {

class Database;

/// The values of a record's key; none when they are all empty, since such a record equals no other.
Values keyOf(const Record& record, const Transfer& transfer);

/// The ids of the register's present records by their keys, without those whose key is empty.
std::multimap<Values, Id> presentKeys(Database& db, const Transfer& transfer);

} // namespace kolt

#pragma once

#include "books/transfer/transfer.h"

#include <set>

namespace kolt {

class Database;

/// The values of a record's key; none when they are all empty, since such a record equals no other.
Values keyOf(const Record& record, const Transfer& transfer);

/// The ids of the register's present records by their keys, without those whose key is empty.
std::multimap<Values, Id> presentKeys(Database& db, const Transfer& transfer);
/// The same for the present records whose keys are among these, found by their keys rather than by reading the
/// whole register, which a package of a few documents into a register of many would otherwise do.
std::multimap<Values, Id> presentKeys(Database& db, const Transfer& transfer, const std::set<Values>& keys);

} // namespace kolt

#pragma once

#include "store/record.h"

namespace kolt {

class Database;

/// Whether no other stored record of the table has the record's value in that field.
bool Jedin(Database& database, const Record& record, const AnyColumn& column);

/// The first code after `last` that no record has in that field: "DM-009" is followed by "DM-010".
/// Empty when no such code fits the field.
QString DejNejbl(Database& database, const Table& table, const Column<QString>& column, const QString& last);

/// Whether a variable symbol may stand in a payment order: nothing but digits, ten at most.
bool Dej_Test_VS(const QString& symbol);

} // namespace kolt

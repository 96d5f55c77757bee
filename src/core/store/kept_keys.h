#pragma once

#include "store/table.h"

#include <QStringList>

namespace kolt {

// A table with a kept key (Table::keptKey) has on PostgreSQL a table of the combinations of those texts that its
// records hold, each with a number, and a column kolt_key with each record's number, which the database's own trigger
// sets as a record is written, whatever makes the write. A combination once numbered keeps its number. Grouping by
// one number costs the server a fraction of grouping by several texts, so sums grouped by the texts are grouped by the
// numbers and given their texts afterwards. SQLite keeps no such number: its own grouping of the texts' stored bytes
// (kolt_sums) is quick enough as it is.

/// The column of each record's number.
inline constexpr auto keptKeyColumn = "kolt_key";

/// The table of the numbered combinations: its `id` and the key's fields.
QString keysTable(const Table& table);

/// Has the database number the table's records as its declaration says, the records it already holds included.
/// `storedKeyColumns` are those of the table of combinations that the database holds: none where it numbers nothing.
QStringList keepKey(const Table& table, const QStringList& storedKeyColumns);

/// Has the database stop numbering the table's records, where it does.
QStringList dropKeptKey(const Table& table);

} // namespace kolt

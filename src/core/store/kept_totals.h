#pragma once

#include "store/connection.h"
#include "store/query.h"

#include <optional>

namespace kolt {

// The sums that a table keeps (Table::keptTotals) lie in kolt_kept_totals, one row for each field and one with an
// empty field name for the count of records. The database's own triggers record each write's change of them in
// kolt_kept_changes, whatever makes the write, and add nothing to a kept row themselves: on PostgreSQL every update of
// one row within a transaction makes the next one slower, and an import writes thousands of records in one. The
// store folds the changes into the kept rows as it commits. A kept sum is therefore its row and its changes.

/// The two tables of kept sums, for a new database or one that has none yet.
QStringList createKeptTotals(Dialect dialect);

/// Makes the database keep the table's sums as its declaration says, counted afresh from its records, in place of
/// what it kept before; or stop keeping them where it declares none.
QStringList keepTotals(const Table& table, Dialect dialect);

/// What the database keeps, by table: the names of the fields, without the count.
std::map<QString, QStringList> keptFields(Connection& connection);

/// The statements that add the recorded changes of the table's sums to its kept rows. Within a transaction only.
std::vector<Statement> foldKeptChanges(const Table& table, Dialect dialect);

/// After a transaction that changed many records of tables keeping totals: frees what the folded changes leave behind
/// on PostgreSQL, where a reader would otherwise step over each of them until the server's own vacuum comes by.
std::optional<Statement> tidyKeptChanges(Dialect dialect);

/// Reads the sums of the numbers followed by the count, as Database::totals gives them, where the query is the whole
/// table and the table keeps the sum of each number; nothing where the records have to be added up.
std::optional<Statement> readKeptTotals(const Query& query, const Terms& numbers);

/// Removes the functions behind the table's triggers; dropping the table removes the triggers.
QStringList dropKeptTotals(const Table& table);

} // namespace kolt

#pragma once

#include "store/connection.h"
#include "store/query.h"

#include <optional>

namespace kolt {

// The sums that a table keeps (Table::keptTotals) lie in kolt_kept_totals, one row for each field and one with an
// empty field name for the count of records, and the database's own triggers keep them, whatever makes the write.
// On PostgreSQL every update of one row within a transaction makes the next one slower, and an import writes
// thousands of records in one; so there the triggers record each statement's change in kolt_kept_changes, and the
// store folds the changes into the kept rows as it commits. SQLite's triggers add to the kept rows at once. A kept sum
// is its row and the changes recorded for it.

/// The two tables of kept sums, for a new database or one that has none yet.
QStringList createKeptTotals(Dialect dialect);

/// Makes the database keep the table's sums as its declaration says, counted afresh from its records, in place of
/// what it kept before; or stop keeping them where it declares none.
QStringList keepTotals(const Table& table, Dialect dialect);

/// What the database keeps, by table: the names of the fields, without the count.
std::map<QString, QStringList> keptFields(Connection& connection);

/// The statement that adds the recorded changes of the table's sums to its kept rows, where the database records
/// them. Within a transaction only.
std::optional<Statement> foldKeptChanges(const Table& table, Dialect dialect);

/// After a transaction that changed many records of tables keeping totals: frees what the folded changes leave behind
/// on PostgreSQL, where a reader would otherwise step over each of them until the server's own vacuum comes by.
std::optional<Statement> tidyKeptChanges(Dialect dialect);

/// Reads the sums of the numbers followed by the count, as Database::totals gives them, where the query is the whole
/// table and the table keeps the sum of each number; nothing where the records have to be added up.
std::optional<Statement> readKeptTotals(const Query& query, const Terms& numbers);

/// Removes the functions behind the table's triggers; dropping the table removes the triggers.
QStringList dropKeptTotals(const Table& table);

} // namespace kolt

#pragma once

#include "store/record.h"

#include <QString>

#include <functional>

// Each kind of document has one road that writes its tables and one that deletes them, with the refusals of its
// register beside them (`writeInvoice`, `writeMoneyDocument`, `writeJob`, ...). The generic record road of the
// windows, which writes a code list's record or a partner's card as it stands, may write none of those tables.

namespace kolt {

class AnyColumn;
class Database;
class Locks;
class Table;

/// The road that alone writes and deletes the records of the table, by its function's name; empty where the generic
/// record road writes them.
QString roadOf(const Table& table);

/// Refuses the generic record road a table that has a road of its own: a programming error that names the road, since
/// a register of such a table saves and deletes by its road.
void requireGenericRoad(const Table& table);

/// The rows of one table of a record on the generic road: as they were stored, and as they are to be written.
struct GenericRows {
    const Table& table;
    const Records& stored;
    Records& rows;
};

/// What a window does within the generic road's transaction: draws the record's numbers before it is first written,
/// and writes what follows from it once it is; the record and its rows are written again after that.
struct GenericSteps {
    std::function<void()> numbering = [] {};
    std::function<void()> following = [] {};
};

/// Writes a record of the generic road with its own rows in one transaction: a new one where `stored` has no id,
/// else the changes to the stored one, and the rows of each table as they differ from those stored.
void writeGenericRecord(Database& db, const Record& stored, Record& record, const std::vector<GenericRows>& rows,
                        const GenericSteps& steps = {});

/// Deletes a record of the generic road with its own rows in one transaction, after `dependents`, what the window
/// deletes with it.
void deleteGenericRecord(
    Database& db, const Table& table, Id id, const std::function<void()>& dependents = [] {});

/// Claims the value of the record's key for its save, which `locks` keep until it is committed, and refuses the save,
/// under the claim, with `taken` where another record of the table has that value: two workstations that save
/// records of one key at once never both store them.
void claimUniqueKey(Database& db, Locks& locks, const Record& record, const AnyColumn& key, const QString& taken);

} // namespace kolt

#pragma once

#include <QString>

// Each kind of document has one road that writes its tables and one that deletes them, with the refusals of its
// register beside them (`writeInvoice`, `writeMoneyDocument`, `writeJob`, ...). The generic record road of the
// windows, which writes a code list's record or a partner's card as it stands, may write none of those tables.

namespace kolt {

class Table;

/// The road that alone writes and deletes the records of the table, by its function's name; empty where the generic
/// record road writes them.
QString roadOf(const Table& table);

/// Refuses the generic record road a table that has a road of its own: a programming error that names the road, since
/// a register of such a table saves and deletes by its road.
void requireGenericRoad(const Table& table);

} // namespace kolt

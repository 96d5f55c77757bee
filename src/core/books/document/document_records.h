#pragma once

#include "store/record.h"

namespace kolt {

class Database;

/// Writes a document's header: an update of what the database holds, or an insert of a new one.
void writeHeader(Database& db, const Record* stored, Record& header);

/// Writes the rows of one table under a written header, replacing those that it had.
void writeRowsOf(Database& db, const Record& header, const Records& stored, Records& rows);

} // namespace kolt

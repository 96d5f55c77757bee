#include "books/document/document_records.h"

#include "books/fields.h"
#include "store/database.h"

namespace kolt {

void writeHeader(Database& db, const Record* stored, Record& header)
{
    if (stored)
        db.update(*stored, header);
    else
        db.insert(header);
}

void writeRowsOf(Database& db, const Record& header, const Records& stored, Records& rows)
{
    for (Record& row : rows)
        row.set(field::id_hlava, header.id());
    db.writeRows(stored, rows);
}

} // namespace kolt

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

std::optional<Record> findFields(Database& db, const Table& table, Id id, const Columns& columns)
{
    Columns read{idColumn};
    std::ranges::copy_if(columns, std::back_inserter(read), [&](const AnyColumn& column) { return table.has(column); });
    const std::vector<Values> found = db.rows(Query(table).where(idColumn == id), Terms(read.begin(), read.end()));
    if (found.empty())
        return std::nullopt;
    Record record(table);
    for (std::size_t n = 0; n < read.size(); ++n)
        record.setValue(read[n], found.front()[n]);
    return record;
}

} // namespace kolt

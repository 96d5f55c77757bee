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
    Records found = selectFields(db, Query(table).where(idColumn == id), columns);
    if (found.empty())
        return std::nullopt;
    return std::move(found.front());
}

Records selectFields(Database& db, const Query& query, const Columns& columns)
{
    const Table& table = query.table();
    Columns read{idColumn};
    std::ranges::copy_if(columns, std::back_inserter(read), [&](const AnyColumn& column) { return table.has(column); });
    Records records;
    for (const Values& values : db.rows(query, Terms(read.begin(), read.end()))) {
        Record& record = records.emplace_back(table);
        for (std::size_t n = 0; n < read.size(); ++n)
            record.setValue(read[n], values[n]);
    }
    return records;
}

} // namespace kolt

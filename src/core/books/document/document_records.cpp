/*
 * Writes, deletes and partly reads documents made of a header and rows. The header is written
 * before the rows, because they carry its id. The reading functions all end in
 * selectFieldsBeside(), which fills only the requested fields.
 */
#include "books/document/document_records.h"

#include "books/fields.h"
#include "books/posting/posting.h"
#include "store/database.h"

namespace kolt {

void writeHeader(Database& db, const Record* stored, Record& header, const NewDocumentPosting* posting)
{
    // A stored document takes the update even when a posting is given; the posting matters only
    // for an insert.
    if (stored)
        db.update(*stored, header);
    else if (posting)
        posting->insert(header);
    else
        db.insert(header);
}

void writeRowsOf(Database& db, const Record& header, const Records& stored, Records& rows)
{
    // The header must have been written by now, or a new document's rows would not get its id.
    for (Record& row : rows)
        row.set(field::id_hlava, header.id());
    db.writeRows(stored, rows);
}

void writeNewDocument(Database& db, Record& header, const std::vector<Records*>& rows,
                      const NewDocumentPosting* posting)
{
    std::vector<DrawnBlock> blocks;
    std::vector<Records*> drawn; // the rows of each block
    // Only a list that is not empty and has no row with an id gets a block; a mixed one is written
    // by writeRows() below. `drawn` and `blocks` grow together, so one index serves both.
    for (Records* records : rows)
        if (!records->empty() && std::ranges::all_of(*records, [](const Record& row) { return row.id() == 0; })) {
            blocks.push_back({records->front().table(), int(records->size())});
            drawn.push_back(records);
        }
    if (posting)
        posting->insert(header, blocks);
    else
        db.insert(header, blocks);
    for (Records* records : rows) {
        for (Record& row : *records)
            row.set(field::id_hlava, header.id());
        // The header's insert has supplied the first id of each block. Of lists with 3 new, 0 and
        // 2 new rows, the third is second in `drawn` and takes blocks[1].
        if (const auto block = std::ranges::find(drawn, records); block != drawn.end())
            db.insertRowsLater(*records, blocks[block - drawn.begin()].first);
        else
            db.writeRows({}, *records);
    }
}

void deleteStoredDocument(Database& db, const Table& table, Id id,
                          const std::function<void(const Record&)>& requireDeletable)
{
    Transaction transaction(db);
    const std::optional<Record> stored = db.find(table, id);
    // Leaving without a commit is enough here, as nothing has been written.
    if (!stored)
        return;
    requireDeletable(*stored);
    db.remove(table, id);
    transaction.commit();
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
    Records records;
    for (auto& [record, beside] : selectFieldsBeside(db, query, columns, {}))
        records.push_back(std::move(record));
    return records;
}

std::vector<std::pair<Record, Values>> selectFieldsBeside(Database& db, const Query& query, const Columns& columns,
                                                          const Terms& beside)
{
    const Table& table = query.table();
    // The id is read first even when not asked for, so each record can be told apart.
    Columns read{idColumn};
    std::ranges::copy_if(columns, std::back_inserter(read), [&](const AnyColumn& column) { return table.has(column); });
    Terms terms(read.begin(), read.end());
    terms.insert(terms.end(), beside.begin(), beside.end());
    std::vector<std::pair<Record, Values>> found;
    for (Values& values : db.rows(query, terms)) {
        Record record(table);
        for (std::size_t n = 0; n < read.size(); ++n)
            record.setValue(read[n], values[n]);
        // The values come in the order of the terms: with 2 columns read and 3 terms beside them,
        // values 0 and 1 fill the record and 2 to 4 go beside it.
        found.emplace_back(std::move(record), Values(values.begin() + std::ssize(read), values.end()));
    }
    return found;
}

} // namespace kolt

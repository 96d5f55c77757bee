/*
 * Reads tables out of a package and ties rows to their headers by id, so that rows can be
 * filtered, grouped or flattened again.
 */
#include "books/transfer/package.h"

namespace kolt {

const Records& Package::operator[](const Table& table) const
{
    // Static because a reference to it is returned; unlike the other operator, this one adds no
    // table that has() would then report.
    static const Records none;
    const auto found = m_tables.find(&table);
    return found == m_tables.end() ? none : found->second;
}

Ids idsIn(const Records& records, const Column<Id>& column)
{
    Ids ids;
    for (const Record& record : records)
        ids.push_back(record[column]);
    return ids;
}

void dropOrphans(Package& package, const Table& rows)
{
    // Dereferenced unchecked: the table must have a parent link.
    const ColumnInfo& link = *rows.parentLink();
    const Ids ids = idsIn(package[link.shape.parent()]);
    const std::set<Id> headers(ids.begin(), ids.end());
    std::erase_if(package[rows],
                  [&](const Record& row) { return !headers.contains(row.value(link.column).integer()); });
}

std::map<Id, Records> rowsByHeader(const Package& package, const Table& rows)
{
    std::map<Id, Records> byHeader;
    for (const Record& row : package[rows])
        byHeader[row.value(rows.parentLink()->column).integer()].push_back(row);
    return byHeader;
}

Records joined(const std::map<Id, Records>& rowsByHeader)
{
    // Rows come out by ascending header id, and keep their order within a header.
    Records all;
    for (const auto& [header, rows] : rowsByHeader)
        all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

} // namespace kolt

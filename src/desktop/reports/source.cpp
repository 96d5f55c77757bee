/*
 * Supplies the rows of a report from a query, from records in memory or from ready-made values.
 * The forEach method hides the difference: the visitor gets one value per column, with the record
 * where there is one and null otherwise. Captions and shapes that the columns lack come from the
 * tables through completed, and sortedBy puts further keys ahead of a query's own order.
 */
#include "reports/source.h"

#include "base/error.h"
#include "store/database.h"

namespace kolt {

namespace {

std::optional<Term> termOf(const ReportColumn& column)
{
    return column.stored ? Term(*column.stored) : column.term;
}

Values valuesOfRecord(const Record& record, const ReportColumns& columns)
{
    Values values;
    for (const ReportColumn& column : columns)
        values.push_back(valueOf(column, record));
    return values;
}

/// One statement reads the whole record and, after it, what the columns want of the database.
void forEachOfQuery(Database& db, const Query& query, const ReportColumns& columns, const ReportSource::Visitor& visit)
{
    Terms terms;
    // A grouped row is no single record, so none of the table's fields are read and the visitor
    // gets null. Computed columns need a record and are therefore ruled out by the assertion
    // below.
    if (query.groups().empty())
        for (const ColumnInfo& info : query.table().columns())
            terms.push_back(info.column);
    const size_t fields = terms.size();
    for (const ReportColumn& column : columns)
        if (const auto term = termOf(column))
            terms.push_back(*term);
        else
            KOLT_ASSERT(column.compute && fields > 0);

    db.forEachRow(query, terms, [&](const Values& read) {
        // With 12 table columns and 3 report columns, the second of them computed, 14 values are
        // read: the first 12 form the record and the last 2 go to the first and third column. This
        // holds as long as a column has either a term or a computation, not both.
        auto next = read.begin() + fields;
        std::optional<Record> record;
        if (fields > 0)
            record.emplace(query.table(), Values(read.begin(), next));
        Values values;
        values.reserve(columns.size());
        for (const ReportColumn& column : columns)
            values.push_back(column.compute ? column.compute(*record) : *next++);
        // The record lives only during this call, so a visitor must not keep the pointer.
        visit(record ? &*record : nullptr, std::move(values));
    });
}

} // namespace

const Table* ReportSource::table() const
{
    if (const auto* query = std::get_if<Query>(&m_held))
        return &query->table();
    const auto* records = std::get_if<Records>(&m_held);
    if (!records)
        return nullptr;
    // Without records there is none to ask, and the separately held table is used instead.
    return !records->empty() ? &records->front().table() : m_recordsTable;
}

const ColumnInfo& ReportSource::infoOf(const AnyColumn& column) const
{
    const auto* query = std::get_if<Query>(&m_held);
    // A column of a joined table is looked up there, even if the main table has it as well.
    // Otherwise the main table comes first, which also settles columns that belong to no single
    // table.
    const bool isJoined = query && std::ranges::count(query->joins(), column.table(), &Join::table) > 0;
    const Table* owner = !isJoined && table() && table()->has(column) ? table() : column.table();
    if (owner)
        return owner->info(column);
    // A column shared by several tables, over no records: nothing will be shown under it.
    static const ColumnInfo unknown(AnyColumn(""), types::Code(10));
    return unknown;
}

ReportColumns ReportSource::completed(ReportColumns columns) const
{
    for (ReportColumn& column : columns) {
        // Columns that are not stored have no table entry to draw on and must bring their own
        // caption and shape.
        if (!column.stored)
            continue;
        const ColumnInfo& info = infoOf(*column.stored);
        column.caption = column.caption.value_or(info.captionOrName());
        column.shape = column.shape.value_or(info.shape);
    }
    return columns;
}

ReportSource ReportSource::sortedBy(const ReportColumns& keys) const
{
    const auto* query = std::get_if<Query>(&m_held);
    if (!query)
        return *this;
    // The old order is kept behind the new keys to settle ties: a query sorted by date and given a
    // customer key is sorted by customer, then by date. Keys without a term are passed over.
    Query sorted = query->unordered();
    for (const ReportColumn& key : keys)
        if (const auto term = termOf(key))
            sorted = sorted.orderBy(*term);
    for (const SortKey& key : query->order())
        sorted = sorted.orderBy(key.term, key.direction);
    return sorted;
}

void ReportSource::forEach(Database& db, const ReportColumns& columns, const Visitor& visit) const
{
    if (const auto* query = std::get_if<Query>(&m_held)) {
        forEachOfQuery(db, *query, columns, visit);
    } else if (const auto* records = std::get_if<Records>(&m_held)) {
        for (const Record& record : *records)
            visit(&record, valuesOfRecord(record, columns));
    } else {
        for (const Values& values : std::get<std::vector<Values>>(m_held)) {
            // Ready-made values are matched to the columns by position alone, so their number has
            // to agree.
            KOLT_ASSERT(values.size() == columns.size());
            visit(nullptr, values);
        }
    }
}

// Narrows the query to the rows whose parent link holds the header's id, so the table of rows must
// have such a link.
ReportSource ReportRows::of(const Record& header) const
{
    const ColumnInfo* link = query.table().parentLink();
    KOLT_ASSERT(link);
    return query.where(link->column == header.id());
}

} // namespace kolt

#pragma once

#include "reports/column.h"
#include "store/query.h"

namespace kolt {

class Database;

/// Where the lines of a print or an export come from: a query, which is streamed, records in memory, or ready values.
class ReportSource {
public:
    /// The record is null for ready values and for the groups of a query.
    using Visitor = std::function<void(const Record* record, Values values)>;

    ReportSource(Query query) : m_held(std::move(query)) {}
    ReportSource(const Table& table) : m_held(Query(table)) {}
    ReportSource(Records records) : m_held(std::move(records)) {}
    /// Records of a table that may hold none: its columns keep their captions and shapes also then.
    ReportSource(Records records, const Table& table) : m_held(std::move(records)), m_recordsTable(&table) {}
    ReportSource(std::vector<Values> lines) : m_held(std::move(lines)) {}

    /// Null for ready values, and for no records of a table not named.
    const Table* table() const;
    /// The columns with the caption and the shape that they leave to their table filled in.
    ReportColumns completed(ReportColumns columns) const;
    /// A query sorted by the stored ones of these columns before its own order. Other sources must come sorted.
    ReportSource sortedBy(const ReportColumns& keys) const;

    /// Gives each line with one value for each column.
    void forEach(Database& db, const ReportColumns& columns, const Visitor& visit) const;

private:
    const ColumnInfo& infoOf(const AnyColumn& column) const;

    std::variant<Query, Records, std::vector<Values>> m_held;
    const Table* m_recordsTable = nullptr;
};

/// The rows that go with each header record of a list or an export.
struct ReportRows {
    /// Narrowed to each header by the table's link to its parent.
    Query query;
    ReportColumns columns;

    ReportSource of(const Record& header) const;
};

} // namespace kolt

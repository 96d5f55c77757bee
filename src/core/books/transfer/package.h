#pragma once

#include "store/record.h"

#include <map>
#include <set>

namespace kolt {

/// A number of an incoming record that its field cannot hold. The record keeps the field empty, and the import
/// refuses the package that holds it.
struct TooLargeNumber {
    const Table* document; ///< the record's header, or the record itself when it has none
    Id documentId;
    QString place; ///< the file and the record's place in it
    QString text;  ///< which number and which field
};

/// A register's records on their way between companies, with their rows, payments and journal: tables in memory.
/// Ids and links are the sender's.
class Package {
public:
    bool has(const Table& table) const { return m_tables.contains(&table); }
    /// Adds the table when the package lacks it.
    Records& operator[](const Table& table) { return m_tables[&table]; }
    /// No records when the package lacks the table.
    const Records& operator[](const Table& table) const;
    void add(const Record& record) { m_tables[&record.table()].push_back(record); }

    /// Whether the table came from an older version, which did not know the field.
    bool lacked(const Table& table, const AnyColumn& column) const { return m_lacked.contains({&table, column.key()}); }
    void markLacked(const Table& table, const AnyColumn& column) { m_lacked.emplace(&table, column.key()); }

    const std::vector<TooLargeNumber>& tooLarge() const { return m_tooLarge; }
    void markTooLarge(TooLargeNumber number) { m_tooLarge.push_back(std::move(number)); }

    /// Of a part of a package: how many documents of the whole come before its own.
    qsizetype documentsBefore() const { return m_documentsBefore; }
    void setDocumentsBefore(qsizetype documents) { m_documentsBefore = documents; }

private:
    std::map<const Table*, Records> m_tables;
    std::set<std::pair<const Table*, std::uint64_t>> m_lacked;
    std::vector<TooLargeNumber> m_tooLarge;
    qsizetype m_documentsBefore = 0;
};

/// The name of a table's file in the folder of a package.
inline QString packageFileName(const Table& table)
{
    return table.name() + ".DBF";
}

/// The values of a link, or the records' own ids.
Ids idsIn(const Records& records, const Column<Id>& column = idColumn);

/// Drops the rows whose header is not in the package.
void dropOrphans(Package& package, const Table& rows);

/// The rows of a table by the id of their header.
std::map<Id, Records> rowsByHeader(const Package& package, const Table& rows);
/// The reverse.
Records joined(const std::map<Id, Records>& rowsByHeader);

} // namespace kolt

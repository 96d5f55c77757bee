#pragma once

#include "store/filter.h"

namespace kolt {

enum class Direction { Ascending, Descending };

struct SortKey {
    Term term;
    Direction direction = Direction::Ascending;
};

struct Join {
    const Table* table;
    Filter on;
    bool optional; ///< records without a match stay, and read empty values from the joined table
};

/// Which records of a table, in which order. A value: each step returns a new query.
/// Records always come in a definite order, with `id` breaking ties.
class Query {
public:
    Query(const Table& table) : m_table(&table) {}
    /// The table is that of the filter's first column, so that `db.first(Cisico::ico == ico)` says it all.
    Query(const Filter& filter);

    /// Narrows the query: the filters of several calls all hold.
    [[nodiscard]] Query where(const Filter& filter) const;
    /// Adds a sort key after those already given.
    [[nodiscard]] Query orderBy(const Term& term, Direction direction = Direction::Ascending) const;
    [[nodiscard]] Query unordered() const;
    [[nodiscard]] Query reversed() const;
    [[nodiscard]] Query limit(int count) const;
    [[nodiscard]] Query join(const Table& table, const Filter& on) const;
    [[nodiscard]] Query leftJoin(const Table& table, const Filter& on) const;
    /// Groups come sorted by these terms unless orderBy() says otherwise.
    [[nodiscard]] Query groupBy(Terms terms) const;
    /// Within a transaction: makes other writers of these records wait until it ends.
    [[nodiscard]] Query forUpdate() const;

    const Table& table() const { return *m_table; }
    const Filter& filter() const { return m_filter; }
    const std::vector<Join>& joins() const { return m_joins; }
    const Terms& groups() const { return m_groups; }
    /// The keys given by orderBy().
    const std::vector<SortKey>& order() const { return m_order; }
    /// Those keys, and the ones that break ties.
    std::vector<SortKey> fullOrder() const;
    std::optional<int> maxCount() const { return m_limit; }
    bool isForUpdate() const { return m_forUpdate; }

private:
    const Table* m_table;
    Filter m_filter;
    std::vector<Join> m_joins;
    Terms m_groups;
    std::vector<SortKey> m_order;
    std::optional<int> m_limit;
    bool m_forUpdate = false;
};

} // namespace kolt

/*
 * Builds a query in steps: each one copies the whole query, changes one part of the copy and
 * returns it, so a base query can be extended in several ways. The steps only store what was
 * asked. The complete sort order is worked out on request, from the given keys and the groups
 * together.
 */
#include "store/query.h"

#include "base/error.h"
#include "store/node.h"

namespace kolt {

namespace {

// The column is tested first, since a term's node may have none; such a term doesn't count as the
// id.
bool isId(const Term& term)
{
    return term.node().column && term.node().column->sameName(idColumn);
}

} // namespace

Query::Query(const Filter& filter) : m_table(filter.table()), m_filter(filter)
{
    // table() dereferences this pointer unchecked, so a filter that yields no table must stop
    // here.
    KOLT_ASSERT(m_table);
}

Query Query::where(const Filter& filter) const
{
    Query query = *this;
    query.m_filter = m_filter && filter;
    return query;
}

Query Query::orderBy(const Term& term, Direction direction) const
{
    Query query = *this;
    query.m_order.push_back({term, direction});
    return query;
}

Query Query::unordered() const
{
    Query query = *this;
    query.m_order.clear();
    return query;
}

Query Query::reversed() const
{
    Query query = *this;
    // Starting from the full order turns the tie-breaking id too: a query without keys becomes id
    // descending.
    query.m_order = fullOrder();
    for (SortKey& key : query.m_order)
        key.direction = key.direction == Direction::Ascending ? Direction::Descending : Direction::Ascending;
    return query;
}

Query Query::limit(int count) const
{
    Query query = *this;
    query.m_limit = count;
    return query;
}

Query Query::join(const Table& table, const Filter& on) const
{
    Query query = *this;
    query.m_joins.push_back({&table, on, false});
    return query;
}

Query Query::leftJoin(const Table& table, const Filter& on) const
{
    Query query = *this;
    query.m_joins.push_back({&table, on, true});
    return query;
}

Query Query::groupBy(Terms terms) const
{
    Query query = *this;
    // Replaces earlier groups, whereas where() and orderBy() add to what is there.
    query.m_groups = std::move(terms);
    return query;
}

Query Query::forUpdate() const
{
    Query query = *this;
    query.m_forUpdate = true;
    return query;
}

std::vector<SortKey> Query::fullOrder() const
{
    std::vector<SortKey> keys = m_order;
    for (const Term& group : m_groups)
        keys.push_back({group});
    // The id follows the direction of the last key, so that one index serves both ways.
    if (m_groups.empty() && (keys.empty() || !isId(keys.back().term)))
        keys.push_back({idColumn, keys.empty() ? Direction::Ascending : keys.back().direction});
    return keys;
}

} // namespace kolt

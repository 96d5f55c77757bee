#include "books/transfer/keys.h"

#include "store/database.h"

#include <span>

namespace kolt {

namespace {

Values unlessEmpty(Values key)
{
    return std::ranges::all_of(key, &Value::isEmpty) ? Values() : key;
}

/// Records of any of these keys of several fields, parted in halves so that the statement nests only so deep.
Filter anyKeyOf(const Transfer& transfer, std::span<const Values> keys)
{
    if (keys.size() > 1)
        return anyKeyOf(transfer, keys.first(keys.size() / 2)) || anyKeyOf(transfer, keys.subspan(keys.size() / 2));
    Filter all = compare(transfer.key.front(), Comparison::Equal, Term(keys.front().front()));
    for (std::size_t at = 1; at < transfer.key.size(); ++at)
        all = all && compare(transfer.key[at], Comparison::Equal, Term(keys.front()[at]));
    return all;
}

} // namespace

Values keyOf(const Record& record, const Transfer& transfer)
{
    Values key;
    for (const AnyColumn& column : transfer.key)
        key.push_back(record.value(column));
    return unlessEmpty(key);
}

std::multimap<Values, Id> presentKeys(Database& db, const Transfer& transfer)
{
    Terms terms(transfer.key.begin(), transfer.key.end());
    terms.emplace_back(idColumn);
    std::multimap<Values, Id> present;
    db.forEachRow(transfer.table, terms, [&](const Values& row) {
        if (const Values key = unlessEmpty({row.begin(), row.end() - 1}); !key.empty())
            present.emplace(key, row.back().integer());
    });
    return present;
}

std::multimap<Values, Id> presentKeys(Database& db, const Transfer& transfer, const std::set<Values>& keys)
{
    // So many keys are asked for in one statement; a package of more documents reads the register whole.
    constexpr std::size_t keysPerStatement = 100;
    constexpr std::size_t mostKeys = 1000;
    if (keys.size() > mostKeys)
        return presentKeys(db, transfer);
    Terms terms(transfer.key.begin(), transfer.key.end());
    terms.emplace_back(idColumn);
    std::multimap<Values, Id> present;
    const std::vector<Values> asked(keys.begin(), keys.end());
    for (std::size_t first = 0; first < asked.size(); first += keysPerStatement) {
        const std::span<const Values> some =
            std::span(asked).subspan(first, std::min(keysPerStatement, asked.size() - first));
        Filter anyOf;
        if (transfer.key.size() == 1) {
            Values values;
            for (const Values& key : some)
                values.push_back(key.front());
            anyOf = oneOf(transfer.key.front(), values);
        } else {
            anyOf = anyKeyOf(transfer, some);
        }
        // The database compares as it stores; what counts is the key as the full reading would have it.
        db.forEachRow(Query(transfer.table).where(anyOf), terms, [&](const Values& row) {
            if (Values key = unlessEmpty({row.begin(), row.end() - 1}); keys.contains(key))
                present.emplace(std::move(key), row.back().integer());
        });
    }
    return present;
}

} // namespace kolt

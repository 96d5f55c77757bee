#include "books/transfer/keys.h"

#include "store/database.h"

namespace kolt {

namespace {

Values unlessEmpty(Values key)
{
    return std::ranges::all_of(key, &Value::isEmpty) ? Values() : key;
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

} // namespace kolt

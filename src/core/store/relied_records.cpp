/*
 * Keeps copies of records as they were read and, on request, finds each again by table and id,
 * throwing a Refusal at the first that is gone or differs.
 */
#include "store/relied_records.h"

#include "base/error.h"
#include "store/database.h"

namespace kolt {

void ReliedRecords::keep(const Record& asRead, Columns columns, const QString& changed, Told told)
{
    std::erase_if(m_kept, [&](const Kept& kept) {
        return &kept.asRead.table() == &asRead.table() && kept.asRead.id() == asRead.id();
    });
    // Columns that the record was read without cannot be compared.
    std::erase_if(columns, [&](const AnyColumn& column) { return !asRead.has(column); });
    m_kept.push_back({asRead, std::move(columns), changed, std::move(told)});
}

void ReliedRecords::requireUnchanged(Database& db)
{
    for (Kept& kept : m_kept) {
        const std::optional<Record> now = db.find(kept.asRead.table(), kept.asRead.id());
        if (!now)
            throw Refusal(kept.changed);
        const bool changed = kept.columns.empty() ? *now != kept.asRead : now->differs(kept.asRead, kept.columns);
        if (!changed)
            continue;
        if (!kept.told)
            throw Refusal(kept.changed);
        const QString told = kept.told(*now);
        // Stored before the throw, so that the next call compares with what the user was just
        // told.
        kept.asRead = *now;
        throw Refusal(told);
    }
}

} // namespace kolt

#include "store/lock_table.h"

namespace kolt {

// A key is 30 bits of the table's name above 32 bits of the id; id 0 stands for the table itself.
std::int64_t LockTable::tableKey(const Table& table)
{
    return static_cast<std::int64_t>((AnyColumn::keyOf(table.name().toStdString()) >> 34) | 1) << 32;
}

std::int64_t LockTable::recordKey(const Table& table, Id id)
{
    return tableKey(table) | static_cast<std::uint32_t>(id);
}

bool LockTable::tryLock(Owner owner, std::int64_t key, LockMode mode)
{
    const auto heldByOthers = [&](LockMode held) {
        const auto found = m_owners.find({key, held});
        return found != m_owners.end() &&
               std::ranges::any_of(found->second, [&](Owner other) { return other.work != owner.work; });
    };
    // Having the company open oneself is no obstacle to locking it.
    const bool sharersMatter = mode == LockMode::Exclusive && key != companyKey;
    if (heldByOthers(LockMode::Exclusive) || (sharersMatter && heldByOthers(LockMode::Shared)))
        return false;
    if (!m_owners.contains({key, mode}) && !m_connection.tryLock(key, mode))
        return false;
    m_owners[{key, mode}].insert(owner);
    return true;
}

void LockTable::releaseAll(Owner owner)
{
    std::vector<std::pair<std::int64_t, LockMode>> freed;
    for (auto lock = m_owners.begin(); lock != m_owners.end();) {
        lock->second.erase(owner);
        if (lock->second.empty()) {
            freed.push_back(lock->first);
            lock = m_owners.erase(lock);
        } else {
            ++lock;
        }
    }
    m_connection.unlock(freed);
}

} // namespace kolt

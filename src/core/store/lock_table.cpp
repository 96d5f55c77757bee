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

std::int64_t LockTable::nameKey(const Table& table, const QString& name)
{
    // Two names of one hash keep each other off for as long as one is claimed, which costs only a wait.
    const auto space = static_cast<std::int64_t>((AnyColumn::keyOf("~" + table.name().toStdString()) >> 34) | 1);
    return space << 32 | static_cast<std::uint32_t>(AnyColumn::keyOf(name.toStdString()));
}

bool LockTable::keptOff(Owner owner, Key key) const
{
    const auto heldByOthers = [&](LockMode held) {
        const auto found = m_owners.find({key.first, held});
        return found != m_owners.end() &&
               std::ranges::any_of(found->second, [&](Owner other) { return other.work != owner.work; });
    };
    // Having the company open oneself is no obstacle to locking it.
    const bool sharersMatter = key.second == LockMode::Exclusive && key.first != companyKey;
    return heldByOthers(LockMode::Exclusive) || (sharersMatter && heldByOthers(LockMode::Shared));
}

bool LockTable::tryLocks(Owner owner, const std::vector<Key>& keys)
{
    std::size_t free = 0; // of other works of this connection
    std::vector<Key> asked;
    for (; free < keys.size() && !keptOff(owner, keys[free]); ++free)
        if (!m_owners.contains(keys[free]))
            asked.push_back(keys[free]);
    const std::size_t granted = asked.empty() ? 0 : m_connection.tryLocks(asked);
    std::size_t taken = 0;
    for (std::size_t given = 0; taken < free; ++taken) {
        if (!m_owners.contains(keys[taken]) && given++ == granted)
            break;
        m_owners[keys[taken]].insert(owner);
        m_keysOf[owner].insert(keys[taken]);
    }
    return taken == keys.size();
}

std::vector<bool> LockTable::tryEach(Owner owner, const std::vector<Key>& keys)
{
    std::vector<bool> taken(keys.size(), false);
    // Each key that this connection lacks is asked for once, however often it comes.
    std::map<Key, std::size_t> askedAt;
    std::vector<Key> asked;
    for (const Key& key : keys)
        if (!keptOff(owner, key) && !m_owners.contains(key) && askedAt.try_emplace(key, asked.size()).second)
            asked.push_back(key);
    const std::vector<bool> granted = asked.empty() ? std::vector<bool>() : m_connection.tryEachLock(asked);
    for (std::size_t n = 0; n < keys.size(); ++n) {
        if (keptOff(owner, keys[n]))
            continue;
        const auto ask = askedAt.find(keys[n]);
        taken[n] = ask == askedAt.end() || granted[ask->second];
        if (taken[n]) {
            m_owners[keys[n]].insert(owner);
            m_keysOf[owner].insert(keys[n]);
        }
    }
    return taken;
}

void LockTable::releaseAll(Owner owner)
{
    std::vector<Key> freed;
    if (const auto held = m_keysOf.find(owner); held != m_keysOf.end()) {
        for (const Key& key : held->second) {
            const auto lock = m_owners.find(key);
            lock->second.erase(owner);
            if (lock->second.empty()) {
                freed.push_back(key);
                m_owners.erase(lock);
            }
        }
        m_keysOf.erase(held);
    }
    m_connection.unlock(freed);
}

} // namespace kolt

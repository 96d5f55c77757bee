#pragma once

#include "store/connection.h"

#include <set>

namespace kolt {

/// Who within this connection holds which lock. The database only keeps connections apart; this keeps windows apart.
class LockTable {
public:
    struct Owner {
        const void* work; ///< holders of the same work do not exclude each other
        const void* holder;
        auto operator<=>(const Owner&) const = default;
    };

    explicit LockTable(Connection& connection) : m_connection(connection) {}

    static constexpr std::int64_t companyKey = 0;
    static std::int64_t tableKey(const Table& table);
    static std::int64_t recordKey(const Table& table, Id id);
    /// Of a name that work on the table claims, such as a file that an import reads, apart from its records' keys.
    static std::int64_t nameKey(const Table& table, const QString& name);

    using Key = std::pair<std::int64_t, LockMode>;

    bool tryLock(Owner owner, std::int64_t key, LockMode mode) { return tryLocks(owner, {{key, mode}}); }
    /// Tries the keys in their order until one fails, asking the database once for all that this connection lacks;
    /// those before the failed one stay taken. Returns whether all were taken.
    bool tryLocks(Owner owner, const std::vector<Key>& keys);
    /// Tries each key on its own, asking the database once for all that this connection lacks, and tells of each
    /// whether it was taken.
    std::vector<bool> tryEach(Owner owner, const std::vector<Key>& keys);
    void releaseAll(Owner owner);

private:
    /// Whether another work of this connection holds the key in a way that keeps the owner off it.
    bool keptOff(Owner owner, Key key) const;

    Connection& m_connection;
    std::map<Key, std::set<Owner>> m_owners;
    /// The keys that each owner holds, so that letting go of them visits none of another's: an import that claims
    /// every item of its pack holds thousands, while each of its saves takes and lets go of a few.
    std::map<Owner, std::set<Key>> m_keysOf;
};

} // namespace kolt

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

    bool tryLock(Owner owner, std::int64_t key, LockMode mode);
    void releaseAll(Owner owner);

private:
    Connection& m_connection;
    std::map<std::pair<std::int64_t, LockMode>, std::set<Owner>> m_owners;
};

} // namespace kolt

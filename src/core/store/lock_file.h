#pragma once

#include "store/connection.h"

#include <QFile>

#include <set>

namespace kolt {

/// Locks for a database file: one byte of an empty side file for each key. The system frees them when a process dies.
class LockFile {
public:
    explicit LockFile(const QString& path);

    bool tryLock(std::int64_t key, LockMode mode);
    void unlock(std::int64_t key, LockMode mode);

private:
    /// Makes the system's lock on the byte the strongest of those held.
    bool apply(std::int64_t key);

    QFile m_file;
    std::set<std::pair<std::int64_t, LockMode>> m_held;
};

} // namespace kolt

#pragma once

#include "store/connection.h"

#include <QFile>

#include <memory>
#include <set>
#include <vector>

namespace kolt {

/// Locks for a database file: one byte of an empty side file for each key. The system frees them when a process dies.
/// It looks through every lock of a side file whenever one more is taken there, so the records' locks are spread over
/// several side files by their ids: a run that holds thousands of them then takes time in proportion to them.
class LockFile {
public:
    explicit LockFile(const QString& path);

    bool tryLock(std::int64_t key, LockMode mode);
    void unlock(std::int64_t key, LockMode mode);

    /// How many side files the records' locks are spread over, besides the one of the tables and the company.
    static constexpr int recordFiles = 64;
    /// The side files of a database file, the first that of the tables and the company.
    static QStringList paths(const QString& path);

private:
    /// Makes the system's lock on the byte the strongest of those held.
    bool apply(std::int64_t key);
    QFile& fileOf(std::int64_t key);

    QString m_path;
    /// Opened when first needed.
    std::vector<std::unique_ptr<QFile>> m_files;
    std::set<std::pair<std::int64_t, LockMode>> m_held;
};

} // namespace kolt

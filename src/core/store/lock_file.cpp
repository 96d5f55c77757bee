#include "store/lock_file.h"

#include "store/store_error.h"

#include <fcntl.h>

namespace kolt {

QStringList LockFile::paths(const QString& path)
{
    QStringList paths{path + ".locks"};
    for (int i = 1; i <= recordFiles; ++i)
        paths << path + ".locks." + QString::number(i);
    return paths;
}

LockFile::LockFile(const QString& path) : m_path(path), m_files(recordFiles + 1)
{
    fileOf(0); // a file that cannot be written is told at once
}

bool LockFile::tryLock(std::int64_t key, LockMode mode)
{
    m_held.insert({key, mode});
    if (apply(key))
        return true;
    m_held.erase({key, mode});
    return false;
}

void LockFile::unlock(std::int64_t key, LockMode mode)
{
    m_held.erase({key, mode});
    apply(key);
}

// A key's low 32 bits are a record's id, 0 for a table or the company.
QFile& LockFile::fileOf(std::int64_t key)
{
    const auto id = static_cast<std::uint32_t>(key);
    const std::size_t index = id == 0 ? 0 : 1 + id % recordFiles;
    std::unique_ptr<QFile>& file = m_files[index];
    if (!file) {
        const QString path = paths(m_path).at(static_cast<qsizetype>(index));
        auto opened = std::make_unique<QFile>(path);
        if (!opened->open(QIODevice::ReadWrite))
            throw StoreError(StoreFault::ReadOnly, path);
        file = std::move(opened);
    }
    return *file;
}

// These locks belong to the open file, not to the process, so two connections of one process exclude each other too.
bool LockFile::apply(std::int64_t key)
{
    struct flock range = {.l_type = F_UNLCK, .l_whence = SEEK_SET, .l_start = key, .l_len = 1};
    if (m_held.contains({key, LockMode::Exclusive}))
        range.l_type = F_WRLCK;
    else if (m_held.contains({key, LockMode::Shared}))
        range.l_type = F_RDLCK;
    return fcntl(fileOf(key).handle(), F_OFD_SETLK, &range) == 0;
}

} // namespace kolt

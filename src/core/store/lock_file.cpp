#include "store/lock_file.h"

#include "store/store_error.h"

#include <fcntl.h>

namespace kolt {

LockFile::LockFile(const QString& path) : m_file(path)
{
    if (!m_file.open(QIODevice::ReadWrite))
        throw StoreError(StoreFault::ReadOnly, path);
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

// These locks belong to the open file, not to the process, so two connections of one process exclude each other too.
bool LockFile::apply(std::int64_t key)
{
    struct flock range = {.l_type = F_UNLCK, .l_whence = SEEK_SET, .l_start = key, .l_len = 1};
    if (m_held.contains({key, LockMode::Exclusive}))
        range.l_type = F_WRLCK;
    else if (m_held.contains({key, LockMode::Shared}))
        range.l_type = F_RDLCK;
    return fcntl(m_file.handle(), F_OFD_SETLK, &range) == 0;
}

} // namespace kolt

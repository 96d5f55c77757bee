#include "store/locks.h"

#include "base/error.h"
#include "store/database.h"
#include "store/lock_table.h"

namespace kolt {

bool Locks::tryRecord(const Table& table, Id id)
{
    LockTable& locks = *m_database.m_locks;
    return locks.tryLock({m_work, this}, LockTable::tableKey(table), LockMode::Shared) &&
           locks.tryLock({m_work, this}, LockTable::recordKey(table, id), LockMode::Exclusive);
}

bool Locks::tryTable(const Table& table)
{
    return m_database.m_locks->tryLock({m_work, this}, LockTable::tableKey(table), LockMode::Exclusive);
}

bool Locks::tryCompany()
{
    return m_database.m_locks->tryLock({m_work, this}, LockTable::companyKey, LockMode::Exclusive);
}

void Locks::record(const Table& table, Id id, const QString& what)
{
    if (!tryRecord(table, id))
        throw Refusal(QString("Záznam %1 právě někdo mění.\nZkuste to znovu za chvíli.").arg(what));
}

void Locks::table(const Table& table)
{
    if (!tryTable(table))
        throw Refusal(QString("Evidenci „%1“ právě někdo mění.\nZkuste to znovu za chvíli.").arg(table.caption()));
}

void Locks::release()
{
    m_database.m_locks->releaseAll({m_work, this});
}

} // namespace kolt

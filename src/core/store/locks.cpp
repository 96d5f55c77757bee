/*
 * Takes and frees locks for one piece of work through the database's LockTable, under the owner
 * pair {m_work, this}. Objects sharing m_work do not exclude each other, yet each frees only its
 * own holds. Successful tries pass through taken(), which notes the connection's lapse count for
 * heldThroughout() to compare later.
 */
#include "store/locks.h"

#include "base/error.h"
#include "store/connection.h"
#include "store/database.h"
#include "store/lock_table.h"

#include <algorithm>
#include <functional>

namespace kolt {

namespace {

Refusal busy(const QString& what)
{
    return Refusal(QString("Záznam %1 právě někdo mění.\nZkuste to znovu za chvíli.").arg(what));
}

} // namespace

// The shared lock on the table makes another work's tryTable() fail while a record is held. It
// comes first, so it stays until release() even when the record is refused.
bool Locks::tryRecord(const Table& table, Id id)
{
    return taken(
        m_database.m_locks->tryLocks({m_work, this}, {{LockTable::tableKey(table), LockMode::Shared},
                                                      {LockTable::recordKey(table, id), LockMode::Exclusive}}));
}

bool Locks::tryName(const Table& table, const QString& name)
{
    return taken(m_database.m_locks->tryLock({m_work, this}, LockTable::nameKey(table, name), LockMode::Exclusive));
}

std::vector<bool> Locks::tryNames(const Table& table, const QStringList& names)
{
    std::vector<LockTable::Key> keys;
    for (const QString& name : names)
        keys.emplace_back(LockTable::nameKey(table, name), LockMode::Exclusive);
    std::vector<bool> claimed = m_database.m_locks->tryEach({m_work, this}, keys);
    // Called only for its note: one claimed name is enough to start watching for lapses.
    taken(std::ranges::find(claimed, true) != claimed.end());
    return claimed;
}

bool Locks::tryTable(const Table& table)
{
    return taken(m_database.m_locks->tryLock({m_work, this}, LockTable::tableKey(table), LockMode::Exclusive));
}

bool Locks::tryCompany()
{
    return taken(m_database.m_locks->tryLock({m_work, this}, LockTable::companyKey, LockMode::Exclusive));
}

bool Locks::taken(bool all)
{
    // Only the first lock sets the count: taken at 2, it stays 2 though a later lock sees 3, so
    // heldThroughout() returns false.
    if (all && m_lapsesBefore < 0)
        m_lapsesBefore = m_database.m_connection->lockLapses();
    return all;
}

bool Locks::heldThroughout()
{
    if (m_lapsesBefore < 0)
        return true;
    m_database.m_connection->confirmLocks();
    return m_database.m_connection->lockLapses() == m_lapsesBefore;
}

void Locks::confirm()
{
    m_database.m_connection->confirmLocks();
}

void Locks::record(const Table& table, Id id, const QString& what)
{
    if (!tryRecord(table, id))
        throw busy(what);
}

void Locks::records(const Table& table, Ids ids, const std::function<QString(Id)>& nameOf)
{
    // The system checks each new lock of a file against every lock held on it, and finds the place of one below all
    // of its holder's own soonest: 10 000 records lock in a third of the time in descending order.
    std::ranges::sort(ids, std::greater());
    // A refusal midway leaves the records already locked held until release() or the destructor.
    for (const Id id : ids)
        if (!tryRecord(table, id))
            throw busy(nameOf(id));
}

void Locks::table(const Table& table)
{
    if (!tryTable(table))
        throw Refusal(QString("Evidenci „%1“ právě někdo mění.\nZkuste to znovu za chvíli.").arg(table.caption()));
}

void Locks::release()
{
    m_database.m_locks->releaseAll({m_work, this});
    // The next lock taken notes the count afresh.
    m_lapsesBefore = -1;
}

} // namespace kolt

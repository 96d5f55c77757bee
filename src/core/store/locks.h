#pragma once

#include "store/table.h"

#include <functional>

namespace kolt {

class Database;

/// The locks of one piece of work: an edit, a save, a batch run. They keep off other workstations, and other windows
/// of this one. Each is tried once; all are apart from transactions and end with this object or with the process.
/// What was read before a lock has to be read again under it.
class Locks {
public:
    explicit Locks(Database& database) : m_database(database), m_work(this) {}
    /// Further locks of the same work, released sooner: those of a save, beside the one of its edit.
    explicit Locks(const Locks* outer) : m_database(outer->m_database), m_work(outer->m_work) {}
    Locks(const Locks&) = delete;
    ~Locks() { release(); }

    [[nodiscard]] bool tryRecord(const Table& table, Id id);
    /// Fails while anybody else claims the same name for work on the table: an import claims each file that it reads,
    /// by its name and by its content, so that two workstations never import one file at once.
    [[nodiscard]] bool tryName(const Table& table, const QString& name);
    /// tryName() of each name on its own, asking once for them all, as an import claims every item of a pack; tells of
    /// each whether it was claimed.
    [[nodiscard]] std::vector<bool> tryNames(const Table& table, const QStringList& names);
    /// Fails while anybody else holds a record of the table.
    [[nodiscard]] bool tryTable(const Table& table);
    /// Fails while anybody else has the company open, and keeps them from opening it.
    [[nodiscard]] bool tryCompany();

    /// Like tryRecord() and tryTable(), but failure is a Refusal that names the record as `what`.
    void record(const Table& table, Id id, const QString& what);
    void table(const Table& table);
    /// Locks many records of a table, as record() does each; the refusal names the one that another holds.
    void records(const Table& table, Ids ids, const std::function<QString(Id)>& nameOf);

    /// Whether the locks have been held without a break since the first of them was taken. A server that restarted
    /// or ended the session let go of them, and until they were taken again nothing kept others off their records.
    bool heldThroughout();
    /// Takes the locks again where they lapsed, before what they guard is read again under them.
    void confirm();

    void release();

private:
    /// Notes, as a lock is taken, how many times the locks had lapsed before the first of them.
    bool taken(bool all);

    Database& m_database;
    const Locks* m_work;
    int m_lapsesBefore = -1; ///< none is held yet
};

} // namespace kolt

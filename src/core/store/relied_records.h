#pragma once

#include "store/record.h"

#include <functional>

namespace kolt {

class Database;

/// What an edit read and goes on relying on until it is saved: the delivery notes, the job and the advance invoices
/// that a new document is made from, the document that a dialog pays, and the documents that a payment pairs as they
/// were when they were picked. The save reads them again under the lock that it commits with, and refuses where
/// another workstation has changed any of them meanwhile, so that nothing is billed or paid twice on the strength of
/// what was read before. Locks held throughout keep others off; this holds also where a lock lapsed with the server's
/// session, and for what the edit read without a lock.
class ReliedRecords {
public:
    /// Says what follows where the record changed: nothing where the save should refuse again, as a document built
    /// from the record must be begun anew; or the text to tell, after which the edit relies on the record as it is
    /// now, as a payment of a document that another has paid meanwhile is made once the user has been told and saves
    /// again.
    using Told = std::function<QString(const Record& now)>;

    /// Keeps the record as it was read. `columns`: those that the edit relies on, or all where none is given.
    /// `changed`: what the user is told where another workstation changed or deleted it, naming it and what was not
    /// saved. The record read again, as when the user picks it again, is relied on as it was read last.
    void keep(const Record& asRead, Columns columns, const QString& changed, Told told = {});
    void clear() { m_kept.clear(); }
    bool isEmpty() const { return m_kept.empty(); }

    /// Reads each kept record again, under the caller's locks: the first that another workstation has changed or
    /// deleted meanwhile is a Refusal, and the database is left as it was.
    void requireUnchanged(Database& db);

private:
    struct Kept {
        Record asRead;
        Columns columns;
        QString changed;
        Told told;
    };
    std::vector<Kept> m_kept;
};

} // namespace kolt

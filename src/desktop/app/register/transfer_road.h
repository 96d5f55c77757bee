#pragma once

#include "books/transfer/folder.h"
#include "books/transfer/import.h"

namespace kolt {

class Aplikace;
class Messages;
class Query;

/// What the runs of one import share that loads the packages of several registers from one folder, one after
/// another, each in a transaction of its own: the folder is chosen and the import confirmed once, and the user hears
/// how the import ended after the last run.
struct ImportTurns {
    /// The folder that an earlier run took its package from; a run asks for one while it is empty.
    QString folder;
    /// The user has said to import from the folder.
    bool confirmed = false;
    /// The user has ended the import, or it cannot go on.
    bool ended = false;
    /// Some package was not taken.
    bool failed = false;
    /// Some package was.
    bool taken = false;
    /// The words that the next run's refusal of its package begins with, where those of a single import (that
    /// nothing was saved) would not be true after the runs before it; empty keeps them.
    QString refusedLead;

    /// Tells the user how the import ended, once the last run is over.
    void finish(const Messages& oMsg) const;
};

/// The user's way through saving and loading a register's transfer package: the folder, the questions, the messages.
class TransferRoad {
public:
    /// With `ArchivData`, packages are loaded into the archive.
    TransferRoad(Aplikace& oApp, Transfer transfer, bool ArchivData);

    void save(const Query& records) const;
    /// True when the package was loaded.
    bool load() const;
    /// Loads the package as one run of several; after an earlier run, a folder that lacks the register's own table
    /// has nothing for it.
    bool load(ImportTurns& turns) const;

    /// Works on the package in a transaction of its own, and returns what the user should be told.
    using Work = std::function<QStringList(Package, const Progress&)>;
    /// The same way for an update, which reads a package and adds none of its records; `action` says what it does.
    bool update(const Work& work, DeletedRecords deleted = DeletedRecords::Read, const QString& action = {}) const;
    /// The update of the paid state of receivables or payables. A register may leave out what the package deleted.
    bool updatePayments(DeletedRecords deleted = DeletedRecords::Read) const;

private:
    /// What a work tells the user: its lines, and the faults that they count, a line telling several at times.
    struct Told {
        QStringList lines;
        qsizetype faults = 0;
    };
    /// Works on the package as it is read from its folder.
    using Reading = std::function<Told(PackageReader&, const Progress&)>;

    QString chooseFolder(const QString& title) const;
    bool run(const ImportOptions& options, DeletedRecords deleted, const Reading& work, const QString& action,
             ImportTurns& turns) const;
    bool runAlone(const ImportOptions& options, DeletedRecords deleted, const Reading& work,
                  const QString& action) const;
    bool takeFrom(const QString& folder, const ImportOptions& options, DeletedRecords deleted, const Reading& work,
                  const QString& action) const;

    Aplikace& m_app;
    Company& m_company;
    Transfer m_transfer;
    bool m_intoArchive;
};

} // namespace kolt

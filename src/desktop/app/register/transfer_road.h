#pragma once

#include "books/transfer/folder.h"
#include "books/transfer/import.h"

namespace kolt {

class Aplikace;
class Query;

/// The user's way through saving and loading a register's transfer package: the folder, the questions, the messages.
class TransferRoad {
public:
    /// With `ArchivData`, packages are loaded into the archive.
    TransferRoad(Aplikace& oApp, Transfer transfer, bool ArchivData);

    void save(const Query& records) const;
    /// True when the package was loaded.
    bool load() const;

    /// Works on the package in a transaction of its own, and returns what the user should be told.
    using Work = std::function<QStringList(Package, const Progress&)>;
    /// The same way for an update, which reads a package and adds none of its records; `action` says what it does.
    bool update(const Work& work, DeletedRecords deleted = DeletedRecords::Read, const QString& action = {}) const;
    /// The update of the paid state of receivables or payables. A register may leave out what the package deleted.
    bool updatePayments(DeletedRecords deleted = DeletedRecords::Read) const;

private:
    QString chooseFolder(const QString& title) const;
    bool run(const ImportOptions& options, DeletedRecords deleted, const Work& work, const QString& action = {}) const;
    bool takeFrom(const QString& folder, const ImportOptions& options, DeletedRecords deleted, const Work& work,
                  const QString& action) const;

    Aplikace& m_app;
    Company& m_company;
    Transfer m_transfer;
    bool m_intoArchive;
};

} // namespace kolt

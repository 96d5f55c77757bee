#pragma once

#include "books/transfer/transfer.h"

class QTemporaryDir;

namespace kolt {

class DbfWriter;

/// Writes a package into a folder a part at a time, so that a package of any size is never held whole. The folder
/// never holds parts of two packages: it holds this one only once it is finished.
class PackageWriter {
public:
    PackageWriter(const Company& company, const Transfer& transfer, const QString& folder);
    ~PackageWriter();

    /// Records of each table of the register's list, which the parts added before have not held. A text that the
    /// package's code page cannot carry, or that holds a control character that its import refuses, refuses the
    /// package, naming its record and field: nothing of it reaches the folder.
    void add(const Package& part);
    /// Puts a DBF file for each table of the list into the folder, in place of those of an older package.
    void finish();

private:
    const Company& m_company;
    const Transfer& m_transfer;
    QString m_folder;
    std::unique_ptr<QTemporaryDir> m_staging;
    std::map<const Table*, std::unique_ptr<DbfWriter>> m_tables;
    std::map<const Table*, qsizetype> m_written; ///< records of each table so far
};

/// Writes a DBF file for each table of the register's list. The folder never holds parts of two packages.
void writePackage(const Company& company, const Transfer& transfer, const Package& package, const QString& folder);

enum class DeletedRecords { Skipped, Read };

/// Reads those tables of the register's list, and of those it consults, that the folder holds, with fields matched by
/// name.
/// A file that is damaged, or holds another table, is an Error that names it.
Package readPackage(const Company& company, const Transfer& transfer, const QString& folder,
                    DeletedRecords deleted = DeletedRecords::Skipped);

/// What the checks across a whole package see of it, however it is read: of each record of each table its id and
/// that of its header, and of each document of the main table, in their order, its key and what names it.
struct PackageOutline {
    struct Entry {
        Id id;
        Id header; ///< of a row its header, of a document its journal document; 0 where there is none
    };
    std::map<const Table*, std::vector<Entry>> entries;
    std::vector<Values> keys;  ///< as `keyOf` gives them
    std::vector<Values> names; ///< the values of the register's `naming()` fields

    void addDocument(const Record& document, const Transfer& transfer);
};

/// The outline of a package in memory.
PackageOutline outlineOf(const Company& company, const Transfer& transfer, const Package& package);

/// A package in its folder, taken a few documents at a time, so that a package of any size takes little memory. It
/// keeps the outline of the package and where each record lies in its file, and reads the records again as they are
/// taken. Each file is read through once when the reader is made, so that one that is damaged, holds another table or
/// a value that a column cannot hold is an Error that names it before anything is taken.
class PackageReader {
public:
    PackageReader(const Company& company, const Transfer& transfer, const QString& folder,
                  DeletedRecords deleted = DeletedRecords::Skipped, qsizetype documentsAtATime = 500);
    ~PackageReader();

    /// The package without its records: which tables it has, which fields they lacked, the numbers that their
    /// fields cannot hold, and the tables that it consults, whole.
    const Package& tables() const { return m_tables; }
    const PackageOutline& outline() const { return m_outline; }
    qsizetype documents() const;

    /// So many documents of the main table are taken at a time.
    qsizetype documentsAtATime() const { return m_documentsAtATime; }
    /// The next documents of the main table with all that belongs to them, and the tables that it consults; no
    /// documents once all are taken.
    Package next(qsizetype documents);
    Package next() { return next(m_documentsAtATime); }
    /// The record of the table's file at its place among the outline's entries of that table.
    Record record(const Table& table, std::size_t place) const;

private:
    struct File;

    std::vector<std::size_t> belongingTo(const File& file, const Package& part) const;

    const Transfer& m_transfer;
    const qsizetype m_documentsAtATime;
    std::optional<Journal> m_journal;
    std::vector<File> m_files; ///< the main table's first
    Package m_tables;
    PackageOutline m_outline;
    qsizetype m_taken = 0;
};

/// The records of one DBF file, its fields matched by name to the table's columns; columns it lacks stay empty.
/// A damaged file, or a value that a column cannot hold, is an Error that names the file.
Records readTableFile(const QString& path, const Table& table);
/// Writes the records as one DBF file of every field of their table.
void writeTableFile(const QString& path, const Table& table, const Records& records, Date today);

} // namespace kolt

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

    /// Records of each table of the register's list, which the parts added before have not held.
    void add(const Package& part);
    /// Puts a DBF file for each table of the list into the folder, in place of those of an older package.
    void finish();

private:
    const Company& m_company;
    const Transfer& m_transfer;
    QString m_folder;
    std::unique_ptr<QTemporaryDir> m_staging;
    std::map<const Table*, std::unique_ptr<DbfWriter>> m_tables;
};

/// Writes a DBF file for each table of the register's list. The folder never holds parts of two packages.
void writePackage(const Company& company, const Transfer& transfer, const Package& package, const QString& folder);

enum class DeletedRecords { Skipped, Read };

/// Reads those tables of the register's list, and of those it consults, that the folder holds, with fields matched by
/// name.
/// A file that is damaged, or holds another table, is an Error that names it.
Package readPackage(const Company& company, const Transfer& transfer, const QString& folder,
                    DeletedRecords deleted = DeletedRecords::Skipped);

/// The records of one DBF file, its fields matched by name to the table's columns; columns it lacks stay empty.
/// A damaged file, or a value that a column cannot hold, is an Error that names the file.
Records readTableFile(const QString& path, const Table& table);
/// Writes the records as one DBF file of every field of their table.
void writeTableFile(const QString& path, const Table& table, const Records& records, Date today);

} // namespace kolt

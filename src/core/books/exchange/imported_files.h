#pragma once

#include "store/record.h"

// The list of imported files: the register's record of each document that a file brought, by which a file or an item
// of it that comes again brings nothing twice.

namespace kolt {

class Company;
class Database;
class Table;

/// The SHA-256 of a file's content, in hexadecimal, by which the list knows the file.
QString fingerprintOf(const QByteArray& content);
/// The same of a file, read a piece at a time; one that cannot be read is refused naming it.
QString fingerprintOfFile(const QString& path);

/// Writes the record of a document that the file `name` of this content brought, within the caller's transaction.
/// `place`: of a document of a file of many, from 1, with the fingerprint of its item; 0 for a file of one document.
void recordImport(Company& company, const Table& documents, const QString& name, const QString& fingerprint,
                  Id document, qsizetype place = 0, const QString& item = {});

/// Whether the register holds a document that the list records of this item, from any file: one that the user has
/// deleted since may come again.
bool itemTakenBefore(Database& db, const Table& documents, const QString& item);

} // namespace kolt

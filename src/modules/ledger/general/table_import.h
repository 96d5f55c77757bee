#pragma once

#include <QStringList>

namespace kolt {

class Company;

/// What an import of documents from another program's table file did.
struct TableImport {
    int imported = 0;
    /// The kinds that the register does not know, and the numbers of the records that had them.
    QStringList unknownKinds;
    QStringList numbersOfUnknownKinds;
    /// Records that would make a document without a date or without a number, each said in a sentence.
    QStringList refused;
    /// What posting had to say of the documents.
    QStringList postingWarnings;

    /// The warning about the skipped records; empty when none was skipped.
    QString warning() const;
};

/// Makes a document outside VAT with one row of each record of a table file (druh, datum, obsah, doklad, kcs, stred,
/// zakazka), in the order of the source's numbers, and posts it. Each document is saved before the next is read,
/// so that those before a failure stay. A file that lacks one of the fields is refused whole, with an Error.
TableImport importGeneralDocuments(Company& company, const QString& path);

} // namespace kolt

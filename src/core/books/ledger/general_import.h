#pragma once

#include "books/batch.h"

#include <QStringList>

namespace kolt {

class Company;

/// What an import of general documents from another program's table file did.
struct TableImport {
    /// The documents stored and those refused, each named by its number in the source with why, and what posting
    /// told of the stored ones.
    BatchSummary summary;
    /// The kinds that the register does not know, and the numbers of the records that had them, which were skipped.
    QStringList unknownKinds;
    QStringList numbersOfUnknownKinds;

    /// The warning about the records of unknown kinds; empty when there were none.
    QString warning() const;
};

/// Makes a document outside VAT with one row of each record of a table file (druh, datum, obsah, doklad, kcs, stred,
/// zakazka), in the order of the source's numbers, and posts it. Each is checked as the window checks a typed one
/// and saved in its own transaction, so that a refused one, listed with why, leaves the others stored; the run can be
/// stopped between documents. A file that lacks one of the fields is refused whole, with an Error.
TableImport importGeneralDocuments(Company& company, const QString& path, BatchWatch watch = {});

} // namespace kolt

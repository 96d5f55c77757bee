#pragma once

#include "books/batch.h"

#include <functional>

// The issued invoices of other systems' tables, appended as invoices from outside: each in a transaction of its own.

namespace kolt {

class Company;

/// What an import of another system's tables did.
struct OutsideImport {
    Ids added;              ///< the invoices appended, in their order
    BatchSummary summary;   ///< every document left out with its reason, and those not reached
    qsizetype accepted = 0; ///< documents that passed the filter of the table
    qsizetype total = 0;    ///< documents of the table
    bool found = false;     ///< the source is a batch or a table of the system; else nothing is read, or said
};

/// Names what a long import is doing: its checks, then its loading.
using ImportAction = std::function<void(const QString& text)>;

/// Imports a batch that the one system leaves in a folder: invoices in "POH1.DBF" and, where it is there, their rows
/// in "faktur.dbf", both with the field names of our own tables. Nothing when the folder holds no batch. A batch of
/// a kind outside the issued invoices, or with an invoice of a customer and variable symbol that the register holds,
/// is refused whole, with its error list. Each invoice takes a number of its kind's series and is appended in a
/// transaction of its own, checked as a typed one; one without rows keeps the breakdown of its header. The watch
/// sees the progress and may stop the run between invoices.
OutsideImport importKotanBatch(Company& company, const QString& folder, const BatchWatch& watch = {},
                               const ImportAction& action = {});

/// Imports the one table of the other system, in which each record is a row that repeats its invoice's header. A
/// document is all the rows of one prefix and number, and becomes one invoice of the kind; only the document kinds
/// and prefixes of issued invoices are taken. A table whose header says another variant of the format is read as the
/// usual one, and the file stays as it is; a table without the system's field `zak_druh` is not read. With
/// `keepsNumbers` an invoice keeps the prefix and number of its document, made unique where the register holds it;
/// otherwise it takes a number of the kind's series. Each is appended in a transaction of its own, as in the batch
/// above.
OutsideImport importUlbraTable(Company& company, const QString& path, const QString& kind, bool keepsNumbers,
                               const BatchWatch& watch = {});

} // namespace kolt

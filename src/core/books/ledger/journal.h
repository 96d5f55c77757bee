#pragma once

#include "books/payments/payable_registers.h"

#include <optional>

namespace kolt {

class Database;

/// The two tables of a journal.
struct Journal {
    const Table& documents;
    const Table& lines;
};

/// The journal of full books, its archive, and the cash journal and expected entries of tax records.
const std::vector<Journal>& journals();
/// The journal that a document is posted to in this company. In full books that is the archive's for a document of
/// the archive data set and for any document of a closed period that the archive window shows (`archive`).
Journal journalOf(const Company& company, const Record& document, bool archive = false);
/// Whether the document's posting is in the archive's journal. The archive window posts a closed period's documents
/// there, but one may have come posted into the current journal; the two journals number their documents apart, so
/// a closed period's journal document there is its own only where it names it.
bool postedInArchive(const Company& company, Database& db, const Record& document);

struct JournalDocument {
    Record head;
    Records lines;
};

/// Within a transaction, other writers of the document wait until it ends.
std::optional<JournalDocument> findJournalDocument(Database& db, const Table& documents, Id id);

// The only writers of the journals. Each keeps the turnovers of the accounts file, or in tax records the realised
// part of expected entries, and joins the caller's transaction.

/// Updates the stored document of the same id, or else inserts it, in place of the document `replaced` if one is
/// given: a new document takes over the id of the one it replaces. Lines that the stored document does not have get new
/// ids.
void storeJournalDocument(Company& company, JournalDocument& document, Id replaced = 0);
/// Inserts a new document, under the id drawn for it where it has one, with its lines.
void insertJournalDocument(Company& company, JournalDocument& document);
void deleteJournalDocument(Company& company, const Table& documents, Id id);
void setApproved(Company& company, const Table& documents, Id id, bool approved);

/// The receivable or payable that a line of tax records names.
Pairing pairingOfLine(const Record& line);
/// What the cash journal holds as paid for a receivable or payable.
Decimal realisedAmount(Database& db, const Pairing& paid);

namespace AppKody {

/// Sets the realised part of a document's expected entries from the cash journal. The writers above call it.
void AktualizujODpodlePD(Company& company, const Pairing& paid);

} // namespace AppKody
} // namespace kolt

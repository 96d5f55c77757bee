#pragma once

#include "books/document/edit_right.h"
#include "books/document/field_refusals.h"
#include "books/ledger/journal.h"

// A journal document that a user types in the journal's window: its checks and its rule of age, then the journal's
// writer, as every other road of the books has them.

namespace kolt {

class Locks;

/// What the journal lets a user change of its documents by their age: below 55 those of the working day, below 60
/// those of the working month.
const EditRules& journalEditRules();

/// What the journal refuses of a document before its save, in its window's order and words: an empty date of entry,
/// number, period or date of the accounting case.
FieldRefusals journalDocumentRefusals(const Record& head);

/// Saves a journal document as a user typed it, all or nothing within the caller's transaction if there is one: it
/// refuses what journalDocumentRefusals() refuses and, of a stored document, what the journal's rules do not let the
/// user change as the database holds it; then the journal's writer stores it with its lines, which are the user's
/// whatever a posting of a source document would write. The caller holds its lock.
void writeJournalDocument(Company& company, JournalDocument& document, const SavedBy& by);

/// The level in the journal from which a user approves its documents' posting.
inline constexpr int approvalLevel = 50;
/// Whether the user's level lets him approve the journal's documents at all.
bool mayApprove(const Company& company, const DocumentUser& user);

/// Approves the posting of a journal document of the table (`uct2`, or its archive), under its lock, which `locks`
/// keep; the refusal names a document that another workstation holds. A user below the level of approval is refused,
/// and below 60 a document of a day before the working one, as the database holds it.
void approveJournalDocument(Company& company, Locks& locks, const Table& documents, Id id, const SavedBy& by);

} // namespace kolt

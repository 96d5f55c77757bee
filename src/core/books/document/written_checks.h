#pragma once

#include "books/ledger/journal.h"

namespace kolt {

// What must hold of each document of the books. The invariants of a company walk every document with these, and
// each save checks its own document with them before it commits.

/// A stored amount of a document that differs from what its other fields or records make of it.
struct Mismatch {
    Column<Decimal> column;
    Decimal expected;
};

/// Where the VAT slots of an invoice, an advance invoice or a cash document (bases less deducted advances, plus
/// taxes) do not add up to its total, in either currency. Nothing for a document of another register, or for one
/// taken over without its breakdown.
std::vector<Mismatch> breakdownMismatches(const Record& document);

/// Where the paid amounts of a receivable or payable are not the sums of its payment rows.
std::vector<Mismatch> paidMismatches(Database& db, const PayableRegister& payable, const Record& document);

/// Whether what `paying`, the header or a row of the money document `head`, is paired with has its payment there.
/// A pairing of a document that is not stored asks for none.
bool pairingHasItsPayment(Database& db, const Record& head, const Record& paying);

/// The journal that holds the document's posting: its own, or for a document of a closed period posted from the archive
/// window, the archive's.
Journal journalHolding(const Company& company, Database& db, const Record& document);

/// Whether a document is unposted or its journal document is there.
bool hasItsJournalDocument(Database& db, const Journal& journal, const Record& document);

} // namespace kolt

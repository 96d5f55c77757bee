#pragma once

#include "books/transfer/transfer.h"

// The journal documents of a package. Those of the archive travel in the tables of the current journal.
// Each function does nothing for a register that carries no journal.

namespace kolt {

/// Adds the journal documents of the package's documents.
void packPostings(Company& company, const Transfer& transfer, Package& package);

/// Leaves one journal document for each document that has its own, or with `take` false none at all.
/// The other documents become unposted.
void prunePostings(const Company& company, const Transfer& transfer, Package& package, bool take);

/// Writes them into the company's journal, with its turnovers, and links the documents to them.
void storePostings(Company& company, const Transfer& transfer, Package& package);

} // namespace kolt

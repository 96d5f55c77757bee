#pragma once

#include "books/transfer/predecessor/loader.h"

// The predecessor's journal: one line to each of its records, which documents name by their record number. After the
// documents are loaded, the entries that the predecessor kept apart are folded into the entry they belong to, each
// entry is labelled by the register whose document it posts, and an entry that no register claims becomes a general
// accounting document or a payroll closing.

namespace kolt::predecessor {

Loader chartOfAccounts();
/// The accounts with their opening balances; their turnovers follow from the journal.
Loader accounts();
/// Notes the journal document of each predecessor's record, by its number.
Loader journal();

/// The conversions after the loaders, in their order.
void foldJournal(Run& run);
void labelJournal(Run& run);
void claimUnclaimedEntries(Run& run);
/// The turnovers of the accounts as the journal gives them; where the predecessor stored others, the run says so.
void recountTurnovers(Run& run);

} // namespace kolt::predecessor

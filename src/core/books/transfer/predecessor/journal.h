#pragma once

#include "books/transfer/predecessor/loader.h"

// The predecessor's journal: one line to each of its records, which documents name by their record number; in the
// tax records the cash journal, whose entries split their amount into the columns of VAT and of the kind. After the
// documents are loaded, the entries that the predecessor kept apart are folded into the entry they belong to, each
// entry is labelled by the register whose document it posts, and an entry that no register claims becomes a general
// accounting document or a payroll closing.

namespace kolt::predecessor {

Loader chartOfAccounts();
/// The accounts with their opening balances; their turnovers follow from the journal.
Loader accounts();
/// Notes the journal document of each predecessor's record, by its number.
Loader journal();
/// The same in the tax records, where the predecessor's journal is the cash journal.
Loader cashJournal();

/// The general accounting documents, each naming its journal entry; a payroll closing is made from its entry.
Loader generalDocuments();

/// The column of the cash journal that a document kind names, empty where it names none; none where the kind is not
/// there.
std::optional<QString> kindColumn(Run& run, const QString& kind);

/// The conversions after the loaders, in their order.
void foldJournal(Run& run);
void labelJournal(Run& run);
void claimUnclaimedEntries(Run& run);
/// The turnovers of the accounts as the journal gives them; where the predecessor stored others, the run says so.
void recountTurnovers(Run& run);

} // namespace kolt::predecessor

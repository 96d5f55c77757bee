#pragma once

#include "books/batch.h"
#include "books/money/checks.h"
#include "books/money/storing.h"

// A money document that comes without its window: whether it may be saved, by its register's checks as the window runs
// them, and its save in a run.

namespace kolt {

/// What the checks refuse the document for, in their words and order; nothing where its window would save it. A
/// question that they ask goes to the document's answerer, and one that the answerer refuses is among them. What they
/// would only tell is not told.
QStringList saveRefusals(MoneyDocument document, const MoneyChecking& checking = {});
/// The same, as one Refusal.
void requireSaveable(MoneyDocument document, const MoneyChecking& checking = {});

/// The write of one document of a Batch: its save, telling the run what it tells.
Batch::Write writingInBatch(MoneyDocument document, MoneyWriting writing = {});

} // namespace kolt

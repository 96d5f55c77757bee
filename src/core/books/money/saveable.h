#pragma once

#include "books/money/checks.h"

// Whether a document that comes without its window may be saved: its register's checks, as the window runs them.

namespace kolt {

/// What the checks refuse the document for, in their words and order; nothing where its window would save it. A
/// question that they ask goes to the document's answerer, and one that the answerer refuses is among them. What they
/// would only tell is not told.
QStringList saveRefusals(MoneyDocument document, const MoneyChecking& checking = {});
/// The same, as one Refusal.
void requireSaveable(MoneyDocument document, const MoneyChecking& checking = {});

} // namespace kolt

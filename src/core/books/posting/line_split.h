#pragma once

#include "store/record.h"

namespace kolt {

/// The most lines that a journal line is split into, beside itself.
inline constexpr int mostSplitLines = 10;

/// Splits a journal line: each new line of an amount other than zero is given the line's journal document and
/// returned in order, and the line keeps `amount` less the new lines' amounts, its accounts and texts as they were.
/// A line of tax records is split by its column, and each new line pays what it pays.
/// Nothing compares the result with the document's amount.
Records splitJournalLine(Record& line, const Decimal& amount, const Records& newLines);

} // namespace kolt

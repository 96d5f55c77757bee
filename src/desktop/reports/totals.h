#pragma once

#include "store/query.h"

namespace kolt {

class Database;

/// A line of the totals window. A cell is a sum over the records, `sumOf(Poh1::kcs)` or `countOf()`, or a constant:
/// a number, a text that stands as a heading, or "" for an empty cell.
struct TotalsLine {
    enum Ending { Plain, Ruled };

    QString label;
    Terms cells;
    Ending ending = Plain;
};

using TotalsLines = std::vector<TotalsLine>;

/// The cells of each line, all summed in one pass over the records.
std::vector<Values> computeTotals(Database& db, const Query& records, const TotalsLines& lines);

} // namespace kolt

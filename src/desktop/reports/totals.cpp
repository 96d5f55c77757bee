#include "reports/totals.h"

#include "store/database.h"
#include "store/node.h"

namespace kolt {

namespace {

bool isConstant(const Term& term)
{
    return term.node().kind == Node::Kind::Constant;
}

} // namespace

std::vector<Values> computeTotals(Database& db, const Query& records, const TotalsLines& lines)
{
    Terms sums;
    for (const TotalsLine& line : lines)
        std::ranges::remove_copy_if(line.cells, std::back_inserter(sums), isConstant);
    const Values summed = sums.empty() ? Values() : db.rows(records.unordered(), sums).at(0);

    auto next = summed.begin();
    std::vector<Values> cells;
    for (const TotalsLine& line : lines) {
        cells.emplace_back();
        for (const Term& cell : line.cells)
            cells.back().push_back(isConstant(cell) ? cell.node().values.front() : *next++);
    }
    return cells;
}

} // namespace kolt

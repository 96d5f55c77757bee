#include "reports/totals.h"

#include "store/database.h"
#include "store/node.h"

namespace kolt {

namespace {

bool isConstant(const Term& term)
{
    return term.node().kind == Node::Kind::Constant;
}

struct SummedColumn {
    AnyColumn column;
    bool subtracted;
};

/// The columns whose sum a cell such as `sumOf(Maj1::porizov + Maj1::zhod_kcs)` is, with their signs; nothing where
/// the cell is another term. No field is ever null, so the sum of a sum is the sum of the sums.
std::optional<std::vector<SummedColumn>> summedColumns(const Term& cell)
{
    if (cell.node().kind != Node::Kind::Sum)
        return std::nullopt;
    std::vector<SummedColumn> columns;
    bool onlyColumns = true;
    const std::function<void(const Term&, bool)> gather = [&](const Term& term, bool subtracted) {
        const Node& node = term.node();
        if (node.kind == Node::Kind::Column) {
            columns.push_back({*node.column, subtracted});
        } else if (node.kind == Node::Kind::Add || node.kind == Node::Kind::Subtract) {
            gather(node.operands[0], subtracted);
            gather(node.operands[1], subtracted != (node.kind == Node::Kind::Subtract));
        } else {
            onlyColumns = false;
        }
    };
    gather(cell.node().operands[0], false);
    return onlyColumns ? std::optional(columns) : std::nullopt;
}

/// What the database is asked for: each column's sum and the count once, however many cells show them. Every sum
/// costs the database a step for each record, and the records may be many.
class Asked {
public:
    std::size_t sumOf(const AnyColumn& column)
    {
        const auto known = std::ranges::find_if(m_columns, [&](const std::optional<AnyColumn>& asked) {
            return asked && asked->sameName(column) && asked->table() == column.table();
        });
        if (known != m_columns.end())
            return known - m_columns.begin();
        return add(kolt::sumOf(column), column);
    }

    std::size_t term(const Term& term)
    {
        if (term.node().kind != Node::Kind::Count)
            return add(term, std::nullopt);
        if (!m_count)
            m_count = add(term, std::nullopt);
        return *m_count;
    }

    const Terms& terms() const { return m_terms; }

private:
    std::size_t add(const Term& term, std::optional<AnyColumn> column)
    {
        m_terms.push_back(term);
        m_columns.push_back(column);
        return m_terms.size() - 1;
    }

    Terms m_terms;
    std::vector<std::optional<AnyColumn>> m_columns;
    std::optional<std::size_t> m_count;
};

} // namespace

std::vector<Values> computeTotals(Database& db, const Query& records, const TotalsLines& lines)
{
    // Each cell that is no constant adds up the asked values at these places, subtracting those marked.
    using Places = std::vector<std::pair<std::size_t, bool>>;
    Asked asked;
    std::vector<std::vector<Places>> places;
    for (const TotalsLine& line : lines) {
        places.emplace_back();
        for (const Term& cell : line.cells) {
            Places& cellPlaces = places.back().emplace_back();
            if (isConstant(cell))
                continue;
            if (const auto columns = summedColumns(cell))
                for (const auto& [column, subtracted] : *columns)
                    cellPlaces.emplace_back(asked.sumOf(column), subtracted);
            else
                cellPlaces.emplace_back(asked.term(cell), false);
        }
    }
    const Values summed = asked.terms().empty() ? Values() : db.rows(records.unordered(), asked.terms()).at(0);

    std::vector<Values> cells;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cells.emplace_back();
        for (std::size_t j = 0; j < lines[i].cells.size(); ++j) {
            const Places& at = places[i][j];
            if (at.empty()) {
                cells.back().push_back(lines[i].cells[j].node().values.front());
            } else if (at.size() == 1 && !at.front().second) {
                cells.back().push_back(summed[at.front().first]);
            } else {
                Decimal total;
                for (const auto& [place, subtracted] : at)
                    total = subtracted ? total - summed[place].number() : total + summed[place].number();
                cells.back().push_back(total);
            }
        }
    }
    return cells;
}

} // namespace kolt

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

/// Where a cell finds what it adds up: among the sums of the columns, whose last is the count, or among the other
/// terms. Each column is summed once, however many cells show it.
struct Place {
    bool amongColumns;
    std::size_t index;
    bool subtracted = false;
};

class Asked {
public:
    Place sumOf(const AnyColumn& column, bool subtracted)
    {
        auto known = std::ranges::find_if(m_columns, [&](const Term& asked) {
            return asked.node().column->sameName(column) && asked.node().column->table() == column.table();
        });
        if (known == m_columns.end())
            known = m_columns.insert(known, column);
        return {true, std::size_t(known - m_columns.begin()), subtracted};
    }

    Place term(const Term& term)
    {
        if (term.node().kind == Node::Kind::Count)
            return m_counted = true, Place{true, countPlace};
        m_others.push_back(term);
        return {false, m_others.size() - 1};
    }

    /// The column sums and the count, then the other terms. A file adds up all the columns in one step for each
    /// record, where a sum of its own would cost each of them a step.
    std::pair<Values, Values> ask(Database& db, const Query& records) const
    {
        Values columns = !m_columns.empty() ? db.totals(records, m_columns)
                         : m_counted        ? Values{db.count(records)}
                                            : Values();
        Values others = m_others.empty() ? Values() : db.rows(records, m_others).at(0);
        return {std::move(columns), std::move(others)};
    }

    /// The count comes after the sums of the columns.
    std::size_t countIndex() const { return m_columns.size(); }

    static constexpr std::size_t countPlace = std::size_t(-1);

private:
    Terms m_columns;
    Terms m_others;
    bool m_counted = false;
};

} // namespace

std::vector<Values> computeTotals(Database& db, const Query& records, const TotalsLines& lines)
{
    Asked asked;
    std::vector<std::vector<std::vector<Place>>> places; // of each cell of each line; none for a constant
    for (const TotalsLine& line : lines) {
        places.emplace_back();
        for (const Term& cell : line.cells) {
            std::vector<Place>& cellPlaces = places.back().emplace_back();
            if (isConstant(cell))
                continue;
            if (const auto columns = summedColumns(cell))
                for (const auto& [column, subtracted] : *columns)
                    cellPlaces.push_back(asked.sumOf(column, subtracted));
            else
                cellPlaces.push_back(asked.term(cell));
        }
    }
    const auto [columns, others] = asked.ask(db, records.unordered());
    const auto valueAt = [&](const Place& place) {
        if (!place.amongColumns)
            return others[place.index];
        return columns[place.index == Asked::countPlace ? asked.countIndex() : place.index];
    };

    std::vector<Values> cells;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cells.emplace_back();
        for (std::size_t j = 0; j < lines[i].cells.size(); ++j) {
            const std::vector<Place>& at = places[i][j];
            if (at.empty()) {
                cells.back().push_back(lines[i].cells[j].node().values.front());
            } else if (at.size() == 1 && !at.front().subtracted) {
                cells.back().push_back(valueAt(at.front()));
            } else {
                Decimal total;
                for (const Place& place : at)
                    total = place.subtracted ? total - valueAt(place).number() : total + valueAt(place).number();
                cells.back().push_back(total);
            }
        }
    }
    return cells;
}

} // namespace kolt

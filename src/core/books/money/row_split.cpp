/*
 * Divides one money row among new lines. The constructor prepares the candidates, the caller fills
 * columns from typedColumns() and passes each change to amountChanged(), and apply() puts the
 * result into the document. Until then the source row stays untouched, so remainder() can be
 * worked out afresh from it and the current lines.
 */
#include "books/money/row_split.h"

#include "books/currency.h"
#include "books/money/amounts.h"
#include "books/money/rows.h"

#include <algorithm>

namespace kolt {

namespace {

const BreakdownFields& typedSide(const Table& rows)
{
    return inDocumentCurrency.base.isIn(rows) ? inDocumentCurrency : inHomeCurrency;
}

} // namespace

bool RowSplit::isPossible(const Record& row)
{
    return row[field::variabil].isEmpty() && !paysDocument(row);
}

RowSplit::RowSplit(MoneyDocument document, int rowIndex) : m_document(document), m_rowIndex(rowIndex)
{
    Record line(source().table());
    line.copy(source(), {field::id_hlava, field::pmena, field::md, field::d, field::sloupec, field::stred,
                         field::zakazka, field::aktivita, field::poznamka});
    setIfKept(line, field::sklad, valueOr(source(), field::sklad));
    lines.assign(document.book.rowRules.splitLines, line);
}

bool RowSplit::hasBreakdown() const
{
    return inHomeCurrency.base.isIn(source().table());
}

std::vector<Column<Decimal>> RowSplit::typedColumns() const
{
    if (!hasBreakdown())
        return {field::castka};
    const BreakdownFields& side = typedSide(source().table());
    // carriesAmount() reads this same list, so the columns chosen here also decide which lines
    // apply() keeps.
    if (allowsOnlyZeroRate(m_document.header))
        return {side.base[Slot::Zero]};
    std::vector<Column<Decimal>> columns;
    for (const Slot slot : {Slot::Basic, Slot::Reduced, Slot::SecondReduced})
        columns.insert(columns.end(), {side.base[slot], side.tax[slot]});
    columns.insert(columns.end(), {side.base[Slot::Zero], side.base[Slot::Exempt]});
    return columns;
}

void RowSplit::amountChanged(Record& line, const AnyColumn& column) const
{
    const Exchange exchange = exchangeOf(m_document.company, m_document.header);
    if (hasBreakdown()) {
        const BreakdownFields& side = typedSide(line.table());
        // Only a changed base leads to VypDan; a changed tax amount stays as typed.
        for (const Slot slot : taxedSlots)
            if (column.sameName(side.base[slot]))
                VypDan(m_document, line, slot, side, TypedTax::Overwrite);
        const Breakdown typed = side.read(line);
        const Breakdown home = exchange.toHome(typed);
        inHomeCurrency.write(line, home);
        line.set(side.total, typed.total()).set(field::kcs, home.total());
    } else {
        // A row with a nonzero total passes on its own ratio of home to document amount; the
        // header's exchange serves only a row whose total is zero.
        const bool hasOwnRate = !totalOf(source()).isZero();
        line.set(field::kcs, hasOwnRate ? shareOf(field::kcs, line) : exchange.toHome(line[field::castka]));
    }
    line.set(field::pcastka, shareOf(field::pcastka, line));
}

// Takes the line's proportion of the row: with totals of 30 and 100, a column holding 2500 gives
// 750. A zero row total gives zero instead of a division by zero.
Decimal RowSplit::shareOf(const Column<Decimal>& column, const Record& line) const
{
    const Decimal whole = totalOf(source());
    return whole.isZero() ? Decimal() : source()[column] * totalOf(line) / whole;
}

Record RowSplit::remainder() const
{
    Record rest = source();
    for (const auto& column : amountColumns(rest.table()))
        rest.add(column, -sum(lines, column));
    return rest;
}

bool RowSplit::carriesAmount(const Record& line) const
{
    return std::ranges::any_of(typedColumns(), [&](const auto& column) { return !line[column].isZero(); });
}

/// When the lines take the whole row, the last one also takes the hellers that converting them left on it.
void RowSplit::handOverResidue()
{
    const Record rest = remainder();
    // Only typed columns are tested, so rest may still hold differences in the derived ones.
    if (!lines.empty() && !carriesAmount(rest))
        for (const auto& column : amountColumns(rest.table()))
            lines.back().add(column, rest[column]);
}

void RowSplit::apply()
{
    // Empty lines must go first, or the residue could land on one of them.
    std::erase_if(lines, [this](const Record& line) { return !carriesAmount(line); });
    handOverResidue();
    // From here source() is the reduced row, so a second remainder() would subtract the lines
    // again.
    m_document.rows[m_rowIndex] = remainder();
    m_document.rows.insert(m_document.rows.end(), lines.begin(), lines.end());
    SectiRadky(m_document);
}

} // namespace kolt

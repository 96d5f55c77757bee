#pragma once

#include "books/money/money_document.h"

namespace kolt {

/// Splits a row into several. What the new lines take, the row loses, so the document's totals stay.
class RowSplit {
public:
    /// A row with a symbol or a pairing stands for one payment, and stays whole.
    static bool isPossible(const Record& row);

    RowSplit(MoneyDocument document, int rowIndex);

    /// The amount fields that are typed, in the document's currency. The others follow from them.
    std::vector<Column<Decimal>> typedColumns() const;
    /// Completes a line after one of those fields has changed.
    void amountChanged(Record& line, const AnyColumn& column) const;

    const Record& source() const { return m_document.rows[m_rowIndex]; }
    /// The row with what the lines leave on it.
    Record remainder() const;

    /// Rewrites the row and adds the lines that carry an amount.
    void apply();

    /// As many as the register offers, each starting with the row's accounts, cost objects and text.
    Records lines;

private:
    bool hasBreakdown() const;
    bool carriesAmount(const Record& line) const;
    Decimal shareOf(const Column<Decimal>& column, const Record& line) const;
    void handOverResidue();

    MoneyDocument m_document;
    int m_rowIndex;
};

} // namespace kolt

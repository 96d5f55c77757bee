#pragma once

#include "reports/column.h"
#include "reports/paper/flow.h"

namespace kolt::paper {

/// Columns fitted into a width, and the lines printed in them.
class Grid {
public:
    enum class Look { Plain, Strong, Total };

    /// The columns must be completed. Names give way first; when that is not enough, the type gets smaller.
    Grid(ReportColumns columns, Span span, qreal points);

    /// The least width that the columns take in type of this size.
    static qreal leastWidth(const ReportColumns& columns, qreal points);

    qreal lineHeight() const;
    void printCaptions(Flow& flow) const;
    /// The label stands over the empty cells at the start of the line, or above it where they are too few.
    void printLine(Flow& flow, const Values& values, Look look = Look::Plain, const QString& label = {}) const;

private:
    using Cells = std::vector<QStringList>;

    Style styleOf(size_t column, bool bold) const;
    void printCells(Flow& flow, const Cells& cells, bool bold) const;
    void printLabel(Flow& flow, const QString& label, const Values& values, bool bold) const;

    ReportColumns m_columns;
    Span m_span;
    Style m_style;
    std::vector<Span> m_cells;
};

/// The value as the column prints it.
QString shown(const Value& value, const ReportColumn& column);

} // namespace kolt::paper

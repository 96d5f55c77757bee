#pragma once

#include "ui/layout.h"
#include "ui/rows.h"

#include <QColor>

namespace kolt {

/// Rows as a table. While they are edited, the current cell is a field like any other, with the same rules.
class Grid {
public:
    Grid(Rows& rows, Fields columns) : m_rows(&rows), m_columns(std::move(columns)) {}

    /// The colour of a row's text; an invalid one for the usual.
    Grid& color(Callback<QColor, const Record&> color) { return m_color = std::move(color), *this; }
    /// The colour behind a row, unless it is marked; an invalid one for the usual.
    Grid& background(Callback<QColor, const Record&> color) { return m_background = std::move(color), *this; }
    /// Enter or a double click on a row that is not being edited.
    Grid& onActivate(Action action) { return m_activated = std::move(action), *this; }
    /// The user has gone to another row.
    Grid& onMove(Action action) { return m_moved = std::move(action), *this; }
    Grid& readOnly();
    /// A click on the header of one of these columns sorts the rows by it.
    Grid& sortsBy(QStringList columns) { return m_sortable = std::move(columns), *this; }

    operator Item() const;
    [[nodiscard]] Item visibleIf(Condition condition) const { return Item(*this).visibleIf(std::move(condition)); }
    [[nodiscard]] Item enabledIf(Condition condition) const { return Item(*this).enabledIf(std::move(condition)); }

private:
    friend class GridView;

    Rows* m_rows;
    Fields m_columns;
    Callback<QColor, const Record&> m_color;
    Callback<QColor, const Record&> m_background;
    Action m_activated;
    Action m_moved;
    QStringList m_sortable;
};

} // namespace kolt

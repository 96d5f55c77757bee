/*
 * Shows records as a table in which one cell at a time is a live control. Arrow keys, clicks and
 * Enter lead to `moveTo`, which commits the entry in the current cell, changes row and column, and
 * has `showCell` lay the right control over the new cell. Each refresh of the binder runs
 * `follow`, which brings the lines, the hidden rows and that control up to date. The current row
 * is kept in the shared rows, the current column only in the view.
 */
#include "ui/grid.h"

#include "base/text.h"
#include "ui/binder.h"
#include "ui/control.h"
#include "ui/record_view.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kolt {

/// Each column has one control, bound to the current row. That of the current column lies over its cell.
class GridView : public RecordView, private CellHost {
public:
    GridView(const Grid& grid, const Surroundings& around)
        : RecordView(static_cast<const Lines&>(*grid.m_rows), grid.m_rows->table(), grid.m_columns, grid.m_color,
                     around.binder),
          m_grid(grid), m_rows(*grid.m_rows)
    {
        background = grid.m_background;
        // Each column is a copy, so that the grid's description stays as it was and can be built
        // again. The copies also take on the conditions of the surroundings, as a field in a form
        // does.
        for (Field column : grid.m_columns) {
            column.of(m_rows);
            column.enabled.insert(column.enabled.end(), around.enabled.begin(), around.enabled.end());
            column.visible.insert(column.visible.end(), around.visible.begin(), around.visible.end());
            Control& control = Control::create(std::move(column), m_binder, this);
            // The viewport is the parent because `visualRect` gives the cell's place in its
            // coordinates.
            control.widget()->setParent(viewport());
            control.widget()->setProperty("column", static_cast<int>(m_cells.size()));
            control.widget()->hide();
            m_cells.push_back(&control);
        }
        m_binder.onRefresh([this] { follow(); });
        if (!grid.m_sortable.isEmpty()) {
            horizontalHeader()->setSortIndicatorShown(true);
            horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
            connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) { sortBy(column); });
        }
    }

private:
    /// The rows in the order of the column, names in Czech; the current row stays current.
    void sortBy(int column)
    {
        // The commit comes last in the test, so that a click on a header that does not sort leaves
        // the entry alone. It has to precede the sort, which would otherwise work on values
        // without the entry.
        const Field& field = m_cells[column]->binding().field();
        if (!field.column || !m_grid.m_sortable.contains(field.column->name()) || !m_binder.commit())
            return;
        const AnyColumn by = *field.column;
        // A copy of the record, not its index: the sort moves the records, and the index would
        // then point at another one.
        const std::optional<Record> current = m_rows.current() ? std::optional(*m_rows.current()) : std::nullopt;
        // Stable, so that rows with equal values keep the order of an earlier sort: by name, then
        // by town, leaves the names in order within each town.
        std::ranges::stable_sort(m_rows.records, [&by](const Record& left, const Record& right) {
            const Value& a = left.value(by);
            const Value& b = right.value(by);
            return a.type() == Type::Text ? compareCzech(a.text(), b.text()) < 0 : a < b;
        });
        if (current)
            m_rows.moveTo(static_cast<int>(std::ranges::find(m_rows.records, *current) - m_rows.records.begin()));
        // A second click sorts ascending again, so the arrow is put back to ascending each time.
        horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
        m_binder.refresh();
    }

    bool isOpen(int column) const { return !isColumnHidden(column) && m_cells[column]->binding().isOpen(); }

    /// The nearest open column from `column` on, in the given direction; -1 when there is none.
    int openColumn(int column, int step) const
    {
        while (column >= 0 && column < std::ssize(m_cells) && !isOpen(column))
            column += step;
        return column < std::ssize(m_cells) ? column : -1;
    }

    // Asks the window rather than the application, so that the answer stays the same while another
    // window is active.
    bool holdsFocus() const
    {
        const QWidget* focused = window()->focusWidget();
        return focused == this || isAncestorOf(focused);
    }

    void follow()
    {
        updateLines();
        hideRows();
        // The focus goes to the cell only if the grid had it already; otherwise a refresh caused
        // by another field would pull the user out of that field.
        showCell(holdsFocus());
    }

    /// Hides the rows that the grid does not show, and keeps the current row among the shown ones.
    void hideRows()
    {
        for (int row = 0; row < m_rows.size(); ++row)
            setRowHidden(row, !m_rows.isShown(row));
        // With no shown row left the current one stays, and `showCell` then finds it hidden and
        // lays no control over it.
        if (const int row = m_rows.shownFrom(m_rows.currentIndex(), 1); row >= 0)
            m_rows.moveTo(row);
    }

    void showCell(bool withFocus)
    {
        const QModelIndex cell = model()->index(m_rows.currentIndex(), m_column);
        if (cell != currentIndex())
            setCurrentIndex(cell);
        const bool shown = cell.isValid() && m_rows.isShown(cell.row());
        // No control is wanted while the focus is elsewhere, the row is hidden or the column is
        // closed in this row.
        Control* wanted = withFocus && shown && isOpen(m_column) ? m_cells[m_column] : nullptr;
        if (wanted == m_shown)
            return updateEditorGeometries();
        // `m_shown` changes before the steps below, because `updateEditorGeometries` places
        // whatever it points to.
        Control* former = std::exchange(m_shown, wanted);
        if (wanted) {
            wanted->refresh();
            updateEditorGeometries();
            wanted->widget()->show();
            wanted->widget()->setFocus(Qt::TabFocusReason);
        } else if (withFocus) {
            setFocus();
        }
        // Hidden only after the focus has moved on: Qt passes the focus of a hidden widget to some
        // other one by its own choice. A control that still has an entry stays on show.
        if (former && !former->hasEntry())
            former->widget()->hide();
    }

    // Qt calls this when the view scrolls or its sections change size, which keeps the control
    // over its cell.
    void updateEditorGeometries() override
    {
        if (m_shown)
            m_shown->widget()->setGeometry(visualRect(currentIndex()));
    }

    /// False when the entry in the current cell is refused.
    bool moveTo(int row, int column)
    {
        if (!m_binder.commit())
            return false;
        const int former = m_rows.currentIndex();
        // Looks for a shown row in the direction of travel: from row 5 to a hidden 6 it goes on
        // downwards, from 5 to a hidden 4 upwards. If there is none the row stays, but the column
        // may still change.
        if (const int shown = m_rows.shownFrom(row, row < former ? -1 : 1); shown >= 0)
            m_rows.moveTo(shown);
        // Takes in the -1 of a search that found no column, which becomes column 0.
        m_column = std::clamp(column, 0, static_cast<int>(m_cells.size()) - 1);
        if (m_rows.currentIndex() != former) {
            m_binder.run([this] {
                if (m_grid.m_moved)
                    m_grid.m_moved.call(m_binder.editor());
            });
        }
        showCell(true);
        scrollTo(currentIndex());
        return true;
    }

    bool cellKey(const QKeyEvent& key) override
    {
        // One row less than fits, so that a row of the former page stays in view: 300 pixels at 24
        // a row hold 12, and the step is 11. A very low view still moves by one.
        const int page = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize() - 1);
        const std::map<int, int> steps{
            {Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, page}};
        const auto step = steps.find(key.key());
        // Arrows on the number pad carry a modifier of their own and count as plain ones. With
        // Shift, Ctrl or Alt the key is not taken here.
        if (step == steps.end() || (key.modifiers() & ~Qt::KeypadModifier))
            return false;
        // The key counts as used even when the entry is refused, so that nothing else acts on it.
        moveTo(m_rows.currentIndex() + step->second, m_column);
        return true;
    }

    void nextCell(bool forward) override
    {
        const int step = forward ? 1 : -1;
        // Going forward from column 1 with 2 closed this finds 3; from the last column it finds
        // none, and the search turns to the neighbouring row.
        if (const int column = openColumn(m_column + step, step); column >= 0)
            return void(moveTo(m_rows.currentIndex(), column));
        const int row = m_rows.currentIndex() + step;
        // Past the first or last row the focus leaves the grid, so that Tab and Enter do not get
        // caught in it.
        if (row < 0 || row >= m_rows.size())
            return Binder::focusNext(*this, forward);
        if (moveTo(row, m_column))
            moveTo(row, openColumn(forward ? 0 : static_cast<int>(m_cells.size()) - 1, step));
    }

    void openCell(const Control& control) override
    {
        m_column = static_cast<int>(std::ranges::find(m_cells, &control) - m_cells.begin());
        showCell(true);
        scrollTo(currentIndex());
    }

    void activate()
    {
        if (m_grid.m_activated && !m_rows.isEmpty())
            m_binder.run([this] { m_grid.m_activated.call(m_binder.editor()); });
    }

    void focusInEvent(QFocusEvent* event) override
    {
        // After a click `mousePressEvent` chooses the cell, so nothing is opened here. In an empty
        // grid the focus stays on the grid itself.
        if (event->reason() == Qt::MouseFocusReason || m_rows.isEmpty())
            return;
        if (m_shown)
            return m_shown->widget()->setFocus(Qt::TabFocusReason);
        // `showCell` gives the grid the focus with `OtherFocusReason` when the current cell is
        // closed. Without that exception, going to a closed cell would at once throw the user back
        // to the first open column.
        if (!isOpen(m_column) && openColumn(0, 1) >= 0 && event->reason() != Qt::OtherFocusReason)
            m_column = openColumn(0, 1);
        showCell(true);
    }

    /// Enter in an empty list is left to the window, whose default button it then presses.
    void keyPressEvent(QKeyEvent* key) override
    {
        const bool isEnter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (cellKey(*key) || (key->key() == Qt::Key_F9 && jump(m_column)))
            return;
        // Enter walks through the cells as long as the row has an open one; only a row with none
        // is activated.
        if (isEnter && openColumn(0, 1) >= 0) {
            nextCell(true);
        } else if (isEnter && m_grid.m_activated && !m_rows.isEmpty()) {
            activate();
        } else if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            // `moveCursor` only works out the neighbouring cell. The move itself is left to
            // `moveTo`, so that the entry is committed first.
            moveTo(m_rows.currentIndex(), moveCursor(key->key() == Qt::Key_Left ? MoveLeft : MoveRight, {}).column());
        } else if (key->key() == Qt::Key_Home || key->key() == Qt::Key_End) {
            moveTo(key->key() == Qt::Key_Home ? 0 : m_rows.size(), m_column);
        } else {
            key->ignore();
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const QModelIndex cell = indexAt(event->position().toPoint());
        if (!cell.isValid() || !moveTo(cell.row(), cell.column()) || !m_shown)
            return;
        m_shown->focus();
        // A single click both enters the cell and ticks its box; otherwise the first would only
        // lay the box over the cell.
        if (auto* tick = qobject_cast<QAbstractButton*>(m_shown->widget()))
            tick->click();
    }

    // Empty on purpose: dragging in the base view would change the current cell without the commit
    // in `moveTo`.
    void mouseMoveEvent(QMouseEvent*) override {}

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (const QModelIndex cell = indexAt(event->position().toPoint()); cell.isValid() && !jump(cell.column()))
            activate();
    }

    Grid m_grid;
    Rows& m_rows;
    // The position of a control is its column number, on which `openCell` and `isOpen` rely.
    std::vector<Control*> m_cells;
    // The control lying over the current cell, or null when there is none.
    Control* m_shown = nullptr;
    int m_column = 0;
};

Grid& Grid::readOnly()
{
    for (Field& column : m_columns)
        column.readOnly();
    return *this;
}

Grid::operator Item() const
{
    // The item holds a copy of the grid, so a temporary one will do. The rows are shared by
    // pointer and must outlive the view.
    return Item([grid = *this](const Surroundings& around) {
        return Built{new GridView(grid, around), nullptr, true, true};
    });
}

} // namespace kolt

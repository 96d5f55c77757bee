#pragma once

#include "ui/binding.h"
#include "ui/rows.h"

#include <QColor>
#include <QTableView>

namespace kolt {

class Binder;

/// The colour of a record's text; an invalid one for the usual.
using RowColor = Callback<QColor, const Record&>;

/// What lists and grids share: records as lines, fields as columns.
class RecordView : public QTableView {
public:
    const Binding& binding(int column) const { return m_columns[column]; }

    /// The colour behind a record's line, unless it is marked.
    RowColor background;

protected:
    RecordView(const Records& records, const Table& table, const Fields& columns, RowColor color, Binder& binder);
    RecordView(const Lines& lines, const Table& table, const Fields& columns, RowColor color, Binder& binder);

    /// Shows the records as they are now.
    void updateLines();
    virtual bool isMarked(const Record&) const { return false; }
    virtual QIcon lineIcon(const Record&) const { return {}; }
    /// Whether some line may show an icon before its first column.
    virtual bool hasLineIcons() const { return false; }
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QSize sizeHint() const override;
    /// Runs the field's jump, if it has one.
    bool jump(int column);

    Binder& m_binder;

private:
    class Model;

    void setUp(const Table& table, const Fields& columns);

    int naturalWidth(int column) const;
    void shareOutWidth();

    /// The records of a list, as its lines.
    std::unique_ptr<const Lines> m_held;
    const Lines* m_lines;
    std::vector<Binding> m_columns;
    RowColor m_color;
    Model* m_model;
    bool m_sizedByUser = false;
    bool m_sizing = false;
};

} // namespace kolt

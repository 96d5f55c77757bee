/*
 * Shows records as a read-only table in which each column is a Binding that reads, formats and
 * colours its cells. The model copies no records: it asks Lines for them whenever Qt paints. After
 * the lines have changed, updateLines() has to be called; it announces the new count, hides or
 * shows columns and shares out the width. The flag m_sizing marks width changes made here, so that
 * others count as the user's and end the sharing.
 */
#include "ui/record_view.h"

#include "ui/binder.h"
#include "ui/theme.h"

#include <QHeaderView>
#include <QScopedValueRollback>

namespace kolt {

namespace {

constexpr int cellPadding = 14;
constexpr int pickerPixels = 20;
constexpr int narrowestText = 20; // characters of a long text, before spare width is shared out

/// A name or a memo stretches to fill the list; a code, however long it may be, keeps its width.
bool isLongText(const Binding& binding)
{
    // A sorted text of up to 40 characters without a width set on its field qualifies; one whose
    // field sets characters does not.
    return binding.shape().type == Type::Text && binding.shape().czechOrder && binding.field().characters == 0 &&
           binding.characters() > narrowestText;
}

} // namespace

class RecordView::Model : public QAbstractTableModel {
public:
    // The view is the model's parent and deletes it.
    explicit Model(RecordView& view) : QAbstractTableModel(&view), m_view(view) {}

    // The count last announced to Qt, which may differ from the live one until update() runs.
    int rowCount(const QModelIndex& = {}) const override { return m_lines; }
    int columnCount(const QModelIndex& = {}) const override { return static_cast<int>(m_view.m_columns.size()); }

    void update()
    {
        const int lines = m_view.m_lines->count();
        // Going from 50 lines to 80 announces rows 50 to 79, even if the new records stand at the
        // front. That suffices because the whole viewport is repainted afterwards, but a current
        // index keeps its row and not its record.
        if (lines > m_lines) {
            beginInsertRows({}, m_lines, lines - 1);
            m_lines = lines;
            endInsertRows();
        } else if (lines < m_lines) {
            beginRemoveRows({}, lines, m_lines - 1);
            m_lines = lines;
            endRemoveRows();
        }
        // Options are fetched again after each update, as the choices may have changed.
        m_options.clear();
    }

    QVariant headerData(int column, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return {};
        const Binding& binding = m_view.binding(column);
        switch (role) {
        case Qt::DisplayRole:
            return binding.plainCaption();
        case Qt::ToolTipRole:
            return binding.field().hint;
        case Qt::TextAlignmentRole:
            return alignment(binding);
        default:
            return {};
        }
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        try {
            // The lines may have become fewer since the last update(), so the row is checked
            // against the live count.
            return index.row() < m_view.m_lines->count() ? cell(m_view.m_lines->line(index.row()), index.column(), role)
                                                         : QVariant();
        } catch (const std::exception& error) { // there is no place for a dialog while painting
            return role == Qt::DisplayRole ? QString::fromUtf8(error.what()) : QVariant();
        }
    }

private:
    // An empty variant leaves the cell in the view's usual colour.
    static QVariant orUsual(const QColor& color) { return color.isValid() ? QVariant(color) : QVariant(); }

    static QVariant alignment(const Binding& binding)
    {
        // A number chosen from a list appears as a label and is aligned left like text.
        const bool isAmount = binding.isNumeric() && binding.field().kind == Field::Kind::ByType;
        return QVariant::fromValue((isAmount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }

    QVariant cell(const Record& record, int column, int role) const
    {
        const Binding& binding = m_view.binding(column);
        // A tick gives a check state and no text, any other cell the reverse; a blank cell gives
        // neither.
        const bool isTick = binding.shape().type == Type::Flag && binding.field().kind == Field::Kind::ByType;
        const auto isBlank = [&] {
            return binding.field().blank && binding.field().blank.call(binding.editor(), record);
        };
        switch (role) {
        case Qt::DisplayRole:
            return isTick || isBlank() ? QVariant() : text(column, binding.valueIn(record));
        case Qt::CheckStateRole:
            return !isTick || isBlank() ? QVariant()
                                        : QVariant(binding.valueIn(record).flag() ? Qt::Checked : Qt::Unchecked);
        case Qt::TextAlignmentRole:
            return alignment(binding);
        case Qt::ForegroundRole: {
            // Where the line's colour applies, the binding's own is not consulted, even if the
            // line has none.
            const bool takesLine = m_view.m_color && !binding.field().ownColors && !binding.isLink();
            return orUsual(takesLine ? m_view.m_color.call(binding.editor(), record) : binding.colorsIn(&record).text);
        }
        case Qt::BackgroundRole: {
            // The cell's own background comes before that of a mark, and a mark before that of the
            // view.
            if (const QColor own = binding.colorsIn(&record).background; own.isValid())
                return own;
            if (m_view.isMarked(record))
                return markedColor;
            return m_view.background ? orUsual(m_view.background.call(binding.editor(), record)) : QVariant();
        }
        case Qt::ToolTipRole:
            return binding.isLink() ? binding.field().link->second : QVariant();
        case Qt::DecorationRole: {
            const QIcon icon = column == 0 ? m_view.lineIcon(record) : QIcon();
            return icon.isNull() ? QVariant() : QVariant(icon);
        }
        default:
            return {};
        }
    }

    /// A text code speaks for itself; a number chosen from a list is shown by its label.
    QString text(int column, const Value& value) const
    {
        const Binding& binding = m_view.binding(column);
        if (binding.field().kind != Field::Kind::ByType && value.type() != Type::Text) {
            if (!m_options.contains(column))
                m_options[column] = binding.options();
            // A value that matches no option falls through to the plain format below.
            for (const Option& option : m_options[column])
                if (option.value == value)
                    return withoutAccessKey(option.label);
        }
        // Rows are one line high, so "a\nb" is shown as "a".
        return binding.format(value).section('\n', 0, 0);
    }

    RecordView& m_view;
    int m_lines = 0;
    // Filled on first use from const data(), so that painting many cells asks for a column's
    // options once between updates.
    mutable std::map<int, Options> m_options;
};

namespace {

/// Records in memory, as the lines of a view.
class HeldLines : public Lines {
public:
    explicit HeldLines(const Records& records) : m_records(records) {}

    int count() const override { return static_cast<int>(m_records.size()); }
    const Record& line(int index) const override { return m_records[index]; }

private:
    // A reference, so the records must outlive the view; changes to them show without a copy being
    // renewed.
    const Records& m_records;
};

} // namespace

RecordView::RecordView(const Records& records, const Table& table, const Fields& columns, RowColor color,
                       Binder& binder)
    : m_binder(binder), m_held(std::make_unique<HeldLines>(records)), m_lines(m_held.get()), m_color(std::move(color)),
      m_model(new Model(*this))
{
    setUp(table, columns);
}

// Here the caller keeps the lines, which must outlive the view, and m_held stays empty.
RecordView::RecordView(const Lines& lines, const Table& table, const Fields& columns, RowColor color, Binder& binder)
    : m_binder(binder), m_lines(&lines), m_color(std::move(color)), m_model(new Model(*this))
{
    setUp(table, columns);
}

void RecordView::setUp(const Table& table, const Fields& columns)
{
    // The bindings must exist before setModel(), as the model counts its columns from them.
    for (const Field& column : columns)
        m_columns.emplace_back(column, m_binder.editor(), &table);
    setObjectName(table.name());
    setModel(m_model);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    // Qt sends this signal for widths set by code too; m_sizing tells the two apart.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { m_sizedByUser |= !m_sizing; });
}

void RecordView::updateLines()
{
    m_model->update();
    // Hiding a column also reports a new size, which would otherwise pass for the user's and stop
    // the sharing of width.
    const QScopedValueRollback sizing(m_sizing, true);
    for (int column = 0; column < std::ssize(m_columns); ++column)
        if (const bool hidden = !m_columns[column].isVisible(); hidden != isColumnHidden(column))
            setColumnHidden(column, hidden);
    shareOutWidth();
    // Values can change while the count stays the same, and then the model announces nothing.
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

bool RecordView::jump(int column)
{
    // A negative column or an empty list gives no action. The result tells whether there was one,
    // not whether it succeeded.
    const Action action = column < 0 || m_lines->count() == 0 ? Action() : m_columns[column].field().jumpAction;
    if (action)
        m_binder.run([&] { action.call(m_binder.editor()); });
    return bool(action);
}

int RecordView::naturalWidth(int column) const
{
    const Binding& binding = m_columns[column];
    // A number of 18 characters gets room for 13; long texts start from 20 and may grow in
    // shareOutWidth().
    const int characters =
        isLongText(binding) ? narrowestText : std::min(binding.characters(), binding.isNumeric() ? 13 : 99);
    // The first column shows a line's icon before its text.
    const int icon = column == 0 && hasLineIcons() ? iconSize().width() + cellPadding : 0;
    const int content =
        fontMetrics().horizontalAdvance('0') * characters + (binding.field().pickerAction ? pickerPixels : 0) + icon;
    const int sortMark = horizontalHeader()->isSortIndicatorShown() ? cellPadding : 0;
    // Content of 80 pixels against a caption of 60 with a sort mark of 14 gives 80, and 94 with
    // the padding.
    return std::max(content, fontMetrics().horizontalAdvance(binding.plainCaption()) + sortMark) + cellPadding;
}

/// Long texts get the width that the other columns leave over, until the user sizes a column by hand.
void RecordView::shareOutWidth()
{
    if (m_sizedByUser)
        return;
    const QScopedValueRollback sizing(m_sizing, true);
    int spare = viewport()->width();
    int takers = 0;
    for (int column = 0; column < std::ssize(m_columns); ++column) {
        if (!isColumnHidden(column)) {
            spare -= naturalWidth(column);
            takers += isLongText(m_columns[column]);
        }
    }
    // With 800 pixels, natural widths of 600 in all and two long texts, each gets 100 more. If the
    // columns are already too wide, the share is 0; the upper bound is the width of 50 digits.
    const int share = takers > 0 ? std::clamp(spare / takers, 0, fontMetrics().horizontalAdvance('0') * 50) : 0;
    for (int column = 0; column < std::ssize(m_columns); ++column)
        if (!isColumnHidden(column))
            setColumnWidth(column, naturalWidth(column) + (isLongText(m_columns[column]) ? share : 0));
}

void RecordView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // Scrolling done before the view was shown may have relied on another size, so the current
    // line is brought into sight again.
    scrollTo(currentIndex());
}

void RecordView::resizeEvent(QResizeEvent* event)
{
    // Goes first, as the base class may show or hide a scroll bar and so change the width to
    // share.
    QTableView::resizeEvent(event);
    shareOutWidth();
}

QSize RecordView::sizeHint() const
{
    int width = 24;
    for (int column = 0; column < std::ssize(m_columns); ++column)
        width += isColumnHidden(column) ? 0 : naturalWidth(column);
    // Natural widths of 300 and 250 ask for 574 pixels; beyond 900 the view scrolls sideways. The
    // height asked for is that of eight lines, however many there are.
    return {std::min(width, 900), 8 * verticalHeader()->defaultSectionSize()};
}

} // namespace kolt

/*
 * Turns keys, clicks and scrolling in a list of records into requests to its owner and the owner's
 * browser. Moves go through go(), sorting through sortBy(); the view's lines, sort mark and
 * current cell are then set by follow(), which runs at every refresh of the binder and after
 * loading by scrolling. Records may be loaded before the first line, so line numbers shift, and
 * the view remembers its top record by id in m_topId. While follow() moves the scroll bar,
 * m_following keeps scrolled() from answering.
 */
#include "ui/list_view.h"

#include "ui/binder.h"
#include "ui/browser.h"
#include "ui/theme.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace kolt {

namespace {

constexpr int typingPauseMs = 2000; // after it, typing begins a new search
constexpr int loadAheadLines = 10;

} // namespace

ListView::ListView(ListOwner& owner, const Fields& columns, RowColor color, Binder& binder)
    : RecordView(owner.browser().loaded(), owner.browser().query().table(), columns, std::move(color), binder),
      m_owner(owner)
{
    QHeaderView* header = horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    disconnect(header, &QHeaderView::sectionPressed, this, nullptr); // Qt would select the column
    // A first click sorts ascending, a second on the same column asks for descending. A heading
    // without a column to sort by never counts as clicked again.
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
        const auto& clicked = binding(column).field().column;
        const bool again = clicked && clicked->sameName(m_owner.sortColumn());
        sortBy(column,
               again && m_owner.sortDirection() == Direction::Ascending ? Direction::Descending : Direction::Ascending);
    });
    // Beside the last heading logicalIndexAt() gives -1, which sortBy() takes as not sortable.
    connect(header, &QWidget::customContextMenuRequested, this,
            [this, header](QPoint at) { sortBy(header->logicalIndexAt(at), Direction::Descending); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ListView::scrolled);
    binder.onRefresh([this] { follow(); });
}

int ListView::lineOf(Id id) const
{
    const Records& loaded = m_owner.browser().loaded();
    const Record* record = findById(loaded, id);
    // The pointer's distance from the start of the loaded records is the line number; -1 means
    // that the record is not loaded.
    return record ? static_cast<int>(record - loaded.data()) : -1;
}

/// Lines come and go at both ends as the browser loads, so the view holds on to the record at its top.
void ListView::follow()
{
    // Without the flag, scrolled() would overwrite m_topId before it is used below, and call
    // follow() again.
    const QScopedValueRollback following(m_following, true);
    updateLines();
    // The scroll bar needs its new range before setValue() below, which would otherwise be cut off
    // at the old maximum.
    updateGeometries();

    // Counting down lets the lowest visible column of that name win. If none is found, -1 shows no
    // sort mark.
    int sorted = -1;
    for (int column = model()->columnCount() - 1; column >= 0; --column)
        if (binding(column).name() == m_owner.sortColumn().name() && !isColumnHidden(column))
            sorted = column;
    const bool ascending = m_owner.sortDirection() == Direction::Ascending;
    horizontalHeader()->setSortIndicator(sorted, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);

    const Id current = m_owner.browser().currentId();
    const QModelIndex cell = model()->index(lineOf(current), std::max(currentIndex().column(), 0));
    const int top = lineOf(m_topId);
    // With auto scroll on, setCurrentIndex() would itself scroll to the cell and lose the held
    // position.
    setAutoScroll(false);
    setCurrentIndex(cell);
    if (top >= 0)
        verticalScrollBar()->setValue(top);
    // A refresh that leaves the current record the same does not pull back a user who has scrolled
    // away from it. If the top record is gone, the current one is centred instead.
    if (current != std::exchange(m_shownId, current) || top < 0)
        scrollTo(cell, top < 0 ? PositionAtCenter : EnsureVisible);
    const Records& loaded = m_owner.browser().loaded();
    m_topId = verticalScrollBar()->value() < std::ssize(loaded) ? loaded[verticalScrollBar()->value()].id() : 0;
}

void ListView::scrolled()
{
    // The view scrolls by whole lines, so the bar's value is the index of the top record.
    const int top = verticalScrollBar()->value();
    if (m_following || top >= std::ssize(m_owner.browser().loaded()))
        return;
    m_topId = m_owner.browser().loaded()[top].id();
    // During a drag, loading waits until the slider reaches an end, since new lines would change
    // the range under the mouse.
    if (verticalScrollBar()->isSliderDown() && top != 0 && top != verticalScrollBar()->maximum())
        return;
    m_binder.editor().guarded([&] {
        if (top < loadAheadLines)
            m_owner.browser().loadEarlier();
        if (top > verticalScrollBar()->maximum() - loadAheadLines)
            m_owner.browser().loadLater();
    });
    follow();
}

void ListView::putFirst(const AnyColumn& column)
{
    // Moves the heading's visual place; the logical index by which binding() finds a column stays
    // as it was.
    for (int index = 0; index < model()->columnCount(); ++index)
        if (binding(index).name() == column.name())
            return horizontalHeader()->moveSection(horizontalHeader()->visualIndex(index), 0);
}

void ListView::sortBy(int column, Direction direction)
{
    const bool sortable = column >= 0 && binding(column).field().column;
    m_typed.clear();
    // Holding the old top record makes no sense in a new order; with 0, follow() centres the
    // current record.
    m_topId = 0;
    // A newestFirst column is sorted descending whatever direction was asked for.
    m_binder.run([&] {
        if (sortable)
            m_owner.setrid(*binding(column).field().column,
                           binding(column).field().newestFirst ? Direction::Descending : direction);
    });
}

void ListView::go(const std::function<void(Browser&)>& move)
{
    m_binder.run([&] { m_owner.navigate(move); });
}

void ListView::InkrHledani(const QString& text)
{
    m_typed = text;
    // Restarted at each key, so the pause counts from the last one and not from the start of the
    // word.
    m_sinceTyped.start();
    if (onTyped)
        onTyped(text);
    if (!text.isEmpty())
        go([&](Browser& browser) { browser.seek(m_owner.sortColumn(), text, m_binder.editor().workingDate()); });
}

QIcon ListView::lineIcon(const Record& record) const
{
    const QString name = m_owner.iconOf(record.id());
    return name.isEmpty() ? QIcon() : icon(name);
}

void ListView::keyPressEvent(QKeyEvent* key)
{
    // "No" followed in time by "v" searches for "Nov"; after the pause, for "v" alone.
    const QString typed = m_sinceTyped.isValid() && !m_sinceTyped.hasExpired(typingPauseMs) ? m_typed : QString();
    const bool isPlain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (key->key() == Qt::Key_Backspace)
        return InkrHledani(typed.left(typed.size() - 1));
    // A space extends a running search; without one it falls through to the marking below.
    if (isPlain && !key->text().isEmpty() && key->text()[0].isPrint() &&
        (key->key() != Qt::Key_Space || !typed.isEmpty()))
        return InkrHledani(typed + key->text());
    // Shift alone keeps the search, as a capital letter may follow.
    if (key->key() != Qt::Key_Shift)
        InkrHledani({});

    // A height of 420 with lines of 20 gives 20, one less than fit, so that a line stays in sight
    // as a landmark.
    const int page = std::clamp(viewport()->height() / verticalHeader()->defaultSectionSize() - 1, 1, 50);
    const auto step = [this](int count) { go([count](Browser& browser) { browser.step(count); }); };
    switch (key->key()) {
    case Qt::Key_Up:
        return step(-1);
    case Qt::Key_Down:
        return step(1);
    case Qt::Key_PageUp:
        return step(-page);
    case Qt::Key_PageDown:
        return step(page);
    case Qt::Key_Home:
        return go(&Browser::first);
    case Qt::Key_End:
        return go(&Browser::last);
    case Qt::Key_Left:
    case Qt::Key_Right:
        // With Ctrl the arrows sort by the column that they reach, so that sorting needs no mouse.
        setCurrentIndex(moveCursor(key->key() == Qt::Key_Left ? MoveLeft : MoveRight, {}));
        // Needed because follow() has switched auto scroll off.
        scrollTo(currentIndex());
        return isPlain ? void() : sortBy(currentIndex().column(), Direction::Ascending);
    case Qt::Key_Space:
        // Marks before stepping, so that repeated presses mark successive lines.
        m_binder.run([this] { m_owner.toggleMark(); });
        return step(1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return void(m_binder.run([this] { m_owner.activateRecord(); }));
    case Qt::Key_F9:
        return void(jump(currentIndex().column()));
    default:
        key->ignore();
    }
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex cell = indexAt(event->position().toPoint());
    if (!cell.isValid())
        return;
    // Taken before the move, which may load other records and shift the lines.
    const Id id = m_owner.browser().loaded()[cell.row()].id();
    setCurrentIndex(cell);
    go([id](Browser& browser) { browser.select(id); });
    if (event->modifiers() & Qt::ControlModifier)
        m_binder.run([this] { m_owner.toggleMark(); });
    if (event->button() == Qt::RightButton)
        jump(cell.column());
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A column with a jump action of its own takes the double click, and the record is not
    // activated.
    if (const QModelIndex cell = indexAt(event->position().toPoint()); cell.isValid() && !jump(cell.column()))
        m_binder.run([this] { m_owner.activateRecord(); });
}

Field sortedBy(const AnyColumn& key, Field shown)
{
    shown.column = key;
    return shown;
}

} // namespace kolt

#pragma once

#include "ui/list_owner.h"
#include "ui/record_view.h"

#include <QElapsedTimer>

namespace kolt {

/// The overview of a register. A click on a heading sorts, typing finds in the sorted column, the space bar marks.
class ListView : public RecordView {
public:
    ListView(ListOwner& owner, const Fields& columns, RowColor color, Binder& binder);

    /// Told what has been typed for the search so far.
    std::function<void(const QString&)> onTyped;

    /// Shows the column of the list that is bound to this one before the others.
    void putFirst(const AnyColumn& column);

private:
    void follow();
    void scrolled();
    void sortBy(int column, Direction direction);
    void go(const std::function<void(Browser&)>& move);
    /// The search as one types.
    void InkrHledani(const QString& text);
    int lineOf(Id id) const;

    bool isMarked(const Record& record) const override { return m_owner.isMarked(record.id()); }
    QIcon lineIcon(const Record& record) const override;
    bool hasLineIcons() const override { return m_owner.marksLines(); }
    void keyPressEvent(QKeyEvent* key) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    ListOwner& m_owner;
    Id m_shownId = 0;
    Id m_topId = 0;
    bool m_following = false;
    QString m_typed;
    QElapsedTimer m_sinceTyped;
};

/// Lets the user sort a list by a `shown` column. The list's owner is told `key`.
Field sortedBy(const AnyColumn& key, Field shown);

} // namespace kolt

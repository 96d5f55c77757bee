#pragma once

#include <QWidget>

class QMessageBox;
class QTabBar;
class QTableView;

namespace kolt {

class World;

/// What the user sees, and their hands. Whatever cannot be found fails the story.
class Screen {
public:
    explicit Screen(World& world);

    /// The dialog on top, or else the main window.
    QWidget& window() const { return *m_window; }
    QWidget& focused() const;
    QMessageBox* messageBox() const;

    /// A field on show by its caption or its name, null when there is none. An open one comes before a closed one;
    /// "name#2" is the second of its name.
    QWidget* findField(const QString& name) const;
    QWidget& field(const QString& name) const;
    /// A button on show, by its caption or its tooltip.
    QWidget* findButton(const QString& caption) const;
    /// A page, or the tab of an open register, on show by its caption, or else by its tooltip; null when there is
    /// none. The index is that of the tab in its bar; a page comes before a register's tab of the same name.
    std::pair<QTabBar*, int> findTab(const QString& caption) const;
    /// The list or grid on show that has a column of this caption; any when the caption is empty.
    QTableView& table(const QString& column = {}) const;

    /// Puts the focus into an open field, as a click would.
    void enter(QWidget& field) const;

    template <class Widget>
    QList<Widget*> onShow() const
    {
        QList<Widget*> widgets = m_window->findChildren<Widget*>();
        widgets.removeIf([this](const QWidget* widget) { return !isOnShow(*widget); });
        return widgets;
    }

private:
    bool isOnShow(const QWidget& widget) const;

    QWidget* m_window;
};

/// What a field shows: a list's label, "ano" or "ne" for a tick.
QString shownText(const QWidget& field);
QString cellText(const QTableView& table, int row, int column);
/// -1 when there is no such column on show.
int columnOf(const QTableView& table, const QString& caption);
void clickCell(QTableView& table, int row, int column);
void typeText(QWidget& widget, const QString& text);

/// Without access keys, shortcuts and no-break spaces, as stories write it.
QString plain(const QString& text);

} // namespace kolt

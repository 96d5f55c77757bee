#include "runner/screen.h"

#include "app/shell/main_window.h"
#include "runner/story.h"
#include "runner/world.h"
#include "ui/binding.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>

#include <algorithm>
#include <functional>

namespace kolt {

namespace {

/// The grid whose cells the field edits, if it does.
QTableView* gridOf(const QWidget& field)
{
    return field.property("column").isValid() ? static_cast<QTableView*>(field.parentWidget()->parentWidget())
                                              : nullptr;
}

bool isOpen(const QWidget* field)
{
    return field->property("open").toBool();
}

/// The main window that the window stands on, if any.
const QWidget* mainWindowUnder(const QWidget* window)
{
    for (; window; window = window->parentWidget())
        if (dynamic_cast<const MainWindow*>(window))
            return window;
    return nullptr;
}

/// The dialog on top of the windows of the workstation, where the one that is modal stands on another's: the
/// workstations of a story share one program, and each goes on beside the others' dialogs, as at its own desk.
QWidget* topDialogOf(const QWidget& mainWindow)
{
    const auto depthIn = [&](const QWidget* window) {
        int depth = 0;
        for (; window; window = window->parentWidget(), ++depth)
            if (window == &mainWindow)
                return depth;
        return -1;
    };
    QWidget* top = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isModal() && depthIn(window) > (top ? depthIn(top) : 0))
            top = window;
    return top;
}

} // namespace

Screen::Screen(World& world) : m_window(QApplication::activeModalWidget())
{
    // A message is that of the workstation whose step showed it, whatever window it stands on, until the story goes
    // on at another workstation and leaves it open.
    const QWidget* under = mainWindowUnder(m_window);
    if ((under && under != &world.program().mainWindow() && !qobject_cast<QMessageBox*>(m_window)) ||
        world.isLeftOpen(m_window))
        m_window = topDialogOf(world.program().mainWindow());
    if (!m_window)
        m_window = &world.app().mainWindow();
    QApplication::setActiveWindow(m_window); // there is no window manager to do it
}

QWidget& Screen::focused() const
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? *popup->focusWidget() : *popup;
    return m_window->focusWidget() ? *m_window->focusWidget() : *m_window;
}

QMessageBox* Screen::messageBox() const
{
    return qobject_cast<QMessageBox*>(m_window);
}

bool Screen::isOnShow(const QWidget& widget) const
{
    if (const QTableView* grid = gridOf(widget))
        return isOnShow(*grid) && !grid->isColumnHidden(widget.property("column").toInt());
    return widget.isVisible() && widget.window() == m_window;
}

QWidget* Screen::findField(const QString& name) const
{
    const QString wanted = name.section('#', 0, 0).simplified();
    QList<QWidget*> fields = onShow<QWidget>();
    fields.removeIf([&](const QWidget* widget) {
        return !widget->property("open").isValid() ||
               (widget->objectName() != wanted && widget->accessibleName().simplified() != wanted);
    });
    if (name.contains('#'))
        return fields.value(name.section('#', 1).toInt() - 1);
    std::ranges::stable_partition(fields, isOpen);
    return fields.value(0);
}

QWidget& Screen::field(const QString& name) const
{
    if (QWidget* found = findField(name))
        return *found;
    QStringList names;
    for (const QWidget* widget : onShow<QWidget>())
        if (widget->property("open").isValid())
            names << QString("%1 (%2)").arg(widget->accessibleName(), widget->objectName());
    fail("the field " + name, names.join(", "));
}

QWidget* Screen::findButton(const QString& caption) const
{
    const auto isCalled = [&](const QAbstractButton* button) {
        const auto* tool = qobject_cast<const QToolButton*>(button);
        const QString text = tool && tool->defaultAction() ? tool->defaultAction()->text() : button->text();
        return plain(text) == plain(caption) || plain(button->toolTip()) == plain(caption);
    };
    const auto buttons = onShow<QAbstractButton>();
    const auto found = std::ranges::find_if(buttons, isCalled);
    return found == buttons.end() ? nullptr : *found;
}

std::pair<QTabBar*, int> Screen::findTab(const QString& caption) const
{
    // A register's own page comes before the tab of an open register that goes by the same name, as its bar lies
    // deeper.
    auto bars = onShow<QTabBar>();
    const auto depth = [](const QWidget* widget) {
        int ancestors = 0;
        for (; widget; widget = widget->parentWidget())
            ++ancestors;
        return ancestors;
    };
    std::ranges::stable_sort(bars, std::greater(), depth);
    for (const auto said : {&QTabBar::tabText, &QTabBar::tabToolTip})
        for (QTabBar* tabs : bars)
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && plain((tabs->*said)(i)) == plain(caption))
                    return {tabs, i};
    return {nullptr, -1};
}

QTableView& Screen::table(const QString& column) const
{
    for (QTableView* table : onShow<QTableView>())
        if (column.isEmpty() || columnOf(*table, column) >= 0)
            return *table;
    fail("there is no list or grid on show" + (column.isEmpty() ? "" : " with the column " + column));
}

void Screen::enter(QWidget& field) const
{
    if (!isOpen(&field))
        fail(QString("the field %1 is closed").arg(field.accessibleName()));
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QTableView* grid = gridOf(field);
    if (grid && !field.isVisible())
        clickCell(*grid, grid->currentIndex().row(), field.property("column").toInt());
    else
        field.setFocus(Qt::MouseFocusReason);
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

QString shownText(const QWidget& field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(&field))
        return line->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(&field))
        return memo->toPlainText();
    if (const auto* list = qobject_cast<const QComboBox*>(&field))
        return list->currentText();
    if (const auto* tick = qobject_cast<const QCheckBox*>(&field))
        return tick->isChecked() ? "ano" : "ne";
    for (const auto* button : field.findChildren<QRadioButton*>())
        if (button->isChecked())
            return button->text();
    return {};
}

QString cellText(const QTableView& table, int row, int column)
{
    const QModelIndex cell = table.model()->index(row, column);
    if (const QVariant tick = cell.data(Qt::CheckStateRole); tick.isValid())
        return tick.toInt() == Qt::Checked ? "ano" : "ne";
    return cell.data().toString();
}

int columnOf(const QTableView& table, const QString& caption)
{
    for (int column = 0; column < table.model()->columnCount(); ++column)
        if (!table.isColumnHidden(column) &&
            plain(table.model()->headerData(column, Qt::Horizontal).toString()) == plain(caption))
            return column;
    return -1;
}

void clickCell(QTableView& table, int row, int column)
{
    const QModelIndex cell = table.model()->index(row, column);
    if (!cell.isValid())
        fail(QString("there is no row %1").arg(row + 1));
    table.scrollTo(cell);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
}

void typeText(QWidget& widget, const QString& text)
{
    for (const QChar letter : text) {
        const auto key = letter == '\n' ? Qt::Key_Return : static_cast<Qt::Key>(letter.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, &widget, key, QString(letter), Qt::NoModifier);
    }
}

QString plain(const QString& text)
{
    return withoutAccessKey(text).simplified();
}

} // namespace kolt

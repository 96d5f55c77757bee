/*
 * Shows the entries as a menu and runs the action of the one chosen.
 */
#include "app/dialogs/popup_menu.h"

#include "app/aplikace.h"

#include <QMenu>

namespace kolt {

void popupMenu(Aplikace& oApp, const std::vector<PopupEntry>& entries)
{
    QWidget* window = oApp.dialogParent();
    QMenu menu(window);
    for (const PopupEntry& entry : entries)
        menu.addAction(entry.caption)->setStatusTip(entry.hint);
    menu.setActiveAction(menu.actions().value(0));
    // From the keyboard, the mouse may be anywhere.
    const QPoint place = window->geometry().contains(QCursor::pos()) ? QCursor::pos() : window->geometry().center();
    // The menu's actions stand in the order of the entries, so one index serves both; closing
    // without a choice gives null, and nothing runs.
    if (QAction* chosen = menu.exec(place))
        entries[menu.actions().indexOf(chosen)].action();
}

} // namespace kolt

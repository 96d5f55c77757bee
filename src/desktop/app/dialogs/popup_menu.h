#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace kolt {

class Aplikace;

struct PopupEntry {
    QString caption;
    std::function<void()> action;
    /// Shown in the status bar while the entry is under the cursor.
    QString hint;
};

/// A shortcut menu at the mouse. The chosen action runs after the menu has closed.
void popupMenu(Aplikace& oApp, const std::vector<PopupEntry>& entries);

} // namespace kolt

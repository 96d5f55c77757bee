#pragma once

#include "app/register/frmhlav.h"
#include "ui/grid.h"
#include "ui/layout.h"

namespace kolt {

/// A button that one register adds to the toolbar. The Nth is the Nth entry of the menu that `ownButtonsShortcut`
/// opens.
struct ExtraButton {
    QString tooltip;
    QString icon;
    Action action;
    /// Without a condition, it works on a stored record that is not being edited.
    Condition enabled;
    Condition visible;
    /// What a right click, or its own entry of that menu, does.
    Action alternative;
    QString alternativeCaption;
    /// For a button that stays pressed.
    Condition checked;
};

/// How a register looks: the columns of its overview, its further pages and its own buttons.
struct RegisterLayout {
    Fields columns;
    std::vector<Page> pages;
    std::vector<ExtraButton> buttons;
    /// The colour of a record's line in the overview; an invalid one for the usual.
    Callback<QColor, const Record&> color;
    /// The same for its background.
    Callback<QColor, const Record&> background;
    /// What the overview page shows below the list.
    std::optional<Item> underList;
    /// While it does not hold, `underList` has the overview page to itself.
    Condition listVisible;
    /// The caption of the page that the window opens on, when that is not the overview.
    QString firstPage;
    /// A picker shows the column that it is positioned by first.
    bool pickColumnFirst = false;
};

} // namespace kolt

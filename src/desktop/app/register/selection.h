#pragma once

#include "store/filter.h"

#include <array>

namespace kolt {

class Aplikace;

/// The user's own conditions on a list.
struct Selection {
    enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual, Contains, StartsWith };
    struct Line {
        QString field;
        Test test = Test::Equal;
        QString value;
    };

    std::array<Line, 6> lines;
    bool anyIsEnough = false;
    Filter filter;
    /// In words, for the window and for the heading of a print.
    QString description;
};

/// The one value that a selection keeps a field to, or leaves out, as the totals of a register narrow their opening
/// balances by it.
struct SelectedValue {
    QString value; ///< trimmed; empty where the selection names no such value
    bool inverted = false;

    /// The records whose code is that value, or is not; all where there is none. Letter case does not count.
    Filter filter(const Column<QString>& code) const;
};
/// Of the first line that tests the field for being equal or unequal to a value.
SelectedValue selectedValueOf(const Selection& selection, const QString& field);

/// The selection dialog. False when the user cancels.
bool editSelection(Aplikace& oApp, const Table& table, Selection& selection);

/// What was sought last.
struct Search {
    QString text;
    QString field; ///< empty for every text
};

/// The search dialog: the condition that the records sought meet.
std::optional<Filter> askSearch(Aplikace& oApp, const Table& table, Search& search);

} // namespace kolt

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

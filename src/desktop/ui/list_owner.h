#pragma once

#include "store/query.h"

#include <functional>

namespace kolt {

class Browser;

/// What a list asks of the editor behind it.
class ListOwner {
public:
    virtual ~ListOwner() = default;

    virtual Browser& browser() = 0;
    /// Moves through the list, if the editor is free to.
    virtual void navigate(const std::function<void(Browser&)>& move) = 0;
    virtual const AnyColumn& sortColumn() const = 0;
    virtual Direction sortDirection() const = 0;
    /// Sorts the list by a column.
    virtual void setrid(const AnyColumn& column, Direction direction) = 0;
    /// Enter or a double click.
    virtual void activateRecord() = 0;
    virtual bool isMarked(Id id) const = 0;
    virtual void toggleMark() = 0;
    /// The name of an icon to show before the record; empty for none.
    virtual QString iconOf(Id id) const = 0;
    /// Whether any record may have such an icon, for which the first column keeps room.
    virtual bool marksLines() const { return false; }
};

} // namespace kolt

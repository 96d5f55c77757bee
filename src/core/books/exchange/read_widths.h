#pragma once

#include "base/reading.h"
#include "store/table.h"

namespace kolt {

/// The characters that a field of a register keeps, which a text read from a file for it may not pass: a longer one
/// is refused, never cut into another number or name. A note has no width of its own (0).
template <class T>
int widthOf(const Column<T>& column)
{
    return column.table()->info(column).shape.width;
}

/// The field as a refusal of what a file gives for it names it.
template <class T>
ReadField fieldFor(const Column<T>& column)
{
    const Table& table = *column.table();
    return {widthOf(column), table.caption() + " – " + table.info(column).caption};
}

} // namespace kolt

#pragma once

#include "ui/field.h"

#include <QColor>

namespace kolt {

// For registers whose records belong to a branch by their field `pobocka`.

/// The list of branches on a card.
Field branchField();
/// The column of an overview.
Field branchColumn();
/// The background of an overview's line, which sets the records of other branches apart.
QColor tintOfOtherBranch(Editor& editor, const Record& record);

} // namespace kolt

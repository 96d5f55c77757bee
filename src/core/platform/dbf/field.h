#pragma once

#include "base/value.h"

namespace kolt {

/// A column of a DBF table.
struct DbfField {
    static constexpr int maxNameLength = 10;
    static constexpr int maxTextWidth = 254;

    QString name; ///< in lower case
    Type type = Type::Text;
    int width = 0; ///< characters of a text (0: a memo), or of a number with its sign and point
    int scale = 0; ///< decimal places of a number

    bool isMemo() const { return type == Type::Text && width == 0; }
};

using DbfFields = std::vector<DbfField>;

} // namespace kolt

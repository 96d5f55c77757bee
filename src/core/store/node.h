#pragma once

#include "store/query.h"

namespace kolt {

/// One operation of the tree behind a Term or a Filter. Only the store looks inside.
struct Node {
    enum class Kind {
        Column,
        Constant,
        Compare,
        And,
        Or,
        Not,
        InValues,
        InQuery,
        Exists,
        Scalar,
        StartsWith,
        Like,
        Add,
        Subtract,
        Abs,
        Upper,
        Left,
        Year,
        Month,
        Choose,
        Sum,
        Min,
        Max,
        Count
    };

    Kind kind;
    Terms operands;
    Values values;
    std::optional<AnyColumn> column;
    Comparison comparison = Comparison::Equal;
    std::optional<Query> query;
};

} // namespace kolt

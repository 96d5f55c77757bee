#pragma once

#include "schema/stock.h"
#include "store/filter.h"

namespace kolt {

/// The stock documents that neither receive, issue nor transfer goods: movements all the same, which a taken-over
/// company's journal may post.
inline Filter otherStockMovements()
{
    return !oneOfTexts(Sklpoh::pv, {"P", "V", "R"});
}

} // namespace kolt

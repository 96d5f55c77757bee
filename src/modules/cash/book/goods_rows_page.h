#pragma once

#include "cash/book/editor.h"
#include "ui/layout.h"

namespace kolt {

/// The page "Řádky": the goods rows of the whole document, in a grid or one in detail, and their totals by rate.
Page goodsRowsPage(frmPoklad& editor);

} // namespace kolt

#pragma once

#include "cash/book/editor.h"
#include "ui/layout.h"

namespace kolt {

/// The page "Položky": the items in a grid or one in detail, under a strip that repeats the header.
Page cashItemsPage(frmPoklad& editor);

} // namespace kolt

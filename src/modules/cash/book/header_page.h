#pragma once

#include "cash/book/editor.h"
#include "ui/layout.h"

namespace kolt {

/// The page "Doklad": what the document is, whom it pays and its amounts by rate.
Page cashHeaderPage(frmPoklad& editor);

} // namespace kolt

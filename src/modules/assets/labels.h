#pragma once

#include "reports/source.h"

namespace kolt {

class frmhlav;

/// Asset labels: the inventory number in bold, the name, and the company that owns the asset. On the overview they are
/// printed for what the list shows or has marked, elsewhere for the current card; the user chooses the sheet.
void dlg_maj(frmhlav& editor);

} // namespace kolt

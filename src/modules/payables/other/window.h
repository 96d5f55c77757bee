#pragma once

#include "payables/other/editor.h"

namespace kolt {

class Catalogue;

RegisterLayout otherDebtsLayout(OtherDebtEditor& editor);
/// The windows of other receivables and other payables, and of their archives, with their menu entries.
void addOtherDebts(Catalogue& catalogue);

} // namespace kolt

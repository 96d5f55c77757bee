#pragma once

#include "payables/other/editor.h"

namespace kolt {

RegisterLayout otherDebtsLayout(OtherDebtEditor& editor);

} // namespace kolt

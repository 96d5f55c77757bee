#pragma once

#include "payables/recurring/editor.h"

namespace kolt {

class Catalogue;

RegisterLayout recurringLayout(RecurringEditor& editor);
/// The windows of recurring receivables and recurring payables, with their menu entries.
void addRecurringDebts(Catalogue& catalogue);

} // namespace kolt

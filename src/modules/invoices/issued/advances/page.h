#pragma once

#include "invoices/issued/invoice.h"
#include "ui/layout.h"

namespace kolt {

/// The page "Zálohy": the tax advances that the invoice deducts, and their sums by rate.
Page advancesPage(Invoice& invoice);

} // namespace kolt

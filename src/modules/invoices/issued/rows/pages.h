#pragma once

#include "invoices/issued/rows/row_entry.h"

namespace kolt {

/// The page "Řádky": the grid or the detail of the current row, above the totals.
Page rowsPage(RowEntry& entry);

/// The page "Rozpis".
Page breakdownPage(Invoice& invoice);

/// The invoice's number and customer, as the pages after the first repeat them.
Item invoiceEcho();

} // namespace kolt

#pragma once

#include "app/lookup.h"
#include "books/money/money_direction.h"

namespace kolt {

// The look-ups of the ledger beside the chart of accounts, which is `accounts()` in codes.h.

/// The accounts file: only the accounts that turnovers are kept for.
CodeSource keptAccounts();

/// Tax records: the columns of the cash journal, without their headings. With `pv` "P" only those of income, with "V"
/// only those of expenses; `pv` of the picked record says which it is.
CodeSource journalColumns(MoneyDirection pv = MoneyDirection::None);

} // namespace kolt

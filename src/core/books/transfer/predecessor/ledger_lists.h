#pragma once

#include "books/transfer/predecessor/loader.h"

// The registers beside the journal: the off-balance accounts, which carry balances, so that after a closing each starts
// the new year from what the old one ended with; the movements on them; and the income tax return.

namespace kolt::predecessor {

/// The off-balance accounts, each with the balance that its sides and turnovers make.
Loader offBalanceAccounts();
/// The movements on the off-balance accounts; after a closing only those dated after the year closed.
Loader offBalanceRecords();
/// The tax return, whose options the predecessor kept as 0 or another number. Where the predecessor has no table of
/// it the company gets one empty return.
Loader taxReturn();

/// The attachment 5 of a public-sector organisation's statements: its one header and its lines, each line taken
/// with its text.
void loadAttachment5(Run& run);

} // namespace kolt::predecessor

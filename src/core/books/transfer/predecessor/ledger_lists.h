#pragma once

#include "books/transfer/predecessor/loader.h"

// The off-balance accounts beside the journal, which carry balances: after a closing each starts the new year from
// what the old one ended with.

namespace kolt::predecessor {

/// The off-balance accounts, each with the balance that its sides and turnovers make.
Loader offBalanceAccounts();

} // namespace kolt::predecessor

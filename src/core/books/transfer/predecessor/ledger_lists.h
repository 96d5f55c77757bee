#pragma once

#include "books/transfer/predecessor/loader.h"

// The lists beside the journal that carry balances: the exchange-rate list with the cash held in each currency, and
// the off-balance accounts. After a closing each starts the new year from what the old one ended with.

namespace kolt::predecessor {

/// The currencies and the cash in each; the company's own list stays where the predecessor keeps none, and the home
/// currency is always there at the rate 1.
Loader exchangeRates();
/// The off-balance accounts, each with the balance that its sides and turnovers make.
Loader offBalanceAccounts();

} // namespace kolt::predecessor

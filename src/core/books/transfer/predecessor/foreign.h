#pragma once

#include "books/transfer/predecessor/loader.h"

// The set-offs, and the registers that the predecessor's older layout keeps in a foreign currency apart from those in
// crowns: cash, statements, set-offs, issued and received invoices and advance invoices. Where the predecessor's main
// register has the older layout, the main register is made currency-aware and the foreign one is merged into it, by
// one step for all of them; with the current layout both stay as they were loaded.

namespace kolt::predecessor {

/// The currencies with their rates and the cash kept in each; the home currency is always among them.
Loader currencies();
Loader setOffs();
/// The foreign registers, in the order of the run.
Loader foreignCashBook();
Loader foreignStatements();
Loader foreignSetOffs();
Loader foreignIssuedInvoices();
Loader foreignIssuedAdvances();
Loader foreignReceivedInvoices();
Loader foreignReceivedAdvances();

/// A document in the home currency at the rate 1: its figures in its currency that the predecessor leaves empty are
/// those in crowns.
void takeCrownFigures(Record& document);
/// The main register that the foreign one joins where the older layout keeps them apart; null for any other table.
const Table* joinedRegister(const Table& foreign);
/// After the loaders and the journal's fold: each register whose predecessor's table has the older layout.
void mergeForeignRegisters(Run& run);
/// Each document that stays in a foreign register, as the older foreign runs check one they wrote: its paid amounts
/// are the sums of its payments. The main registers are checked as posted documents are.
void requireForeignPaidWhole(Run& run);
/// The parts of the run that mergeForeignRegisters() takes: each register it looks at, and the steps before some.
int foreignRegisterParts(const Run& run);

} // namespace kolt::predecessor

#pragma once

#include "books/ledger/generation.h"
#include "books/ledger/opening_update.h"

namespace kolt {

class Aplikace;

// Each gives nothing when the user cancels.

/// Asks how the accounts are to be split by centres; a company without centres is not asked.
std::optional<GenerationMode> Dlg_Uct1(Aplikace& oApp);
/// Asks what the synchronisation of accounts and centres is to add.
std::optional<Synchronisation> Dlg_Uct1s(Aplikace& oApp);
/// Asks what to take over from last year's accounts file.
std::optional<OpeningUpdate> Dlg_Uct1p(Aplikace& oApp);

} // namespace kolt

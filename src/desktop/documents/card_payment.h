#pragma once

#include "store/record.h"

namespace kolt {

class Aplikace;

/// Pays what remains of a stored receivable by card: the user picks one of the terminals, which is asked for the
/// amount, and the document is marked paid at a terminal. True when it was paid.
bool payAtTerminal(Aplikace& oApp, const Record& document);

} // namespace kolt

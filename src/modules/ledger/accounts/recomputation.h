#pragma once

namespace kolt {

class Aplikace;

/// What a recomputation does about records that repeat an account and centre.
enum class Duplicates { Ignore, OfferDeletion };

/// Rebuilds the turnovers of the accounts file from the journal, and lists what is wrong in the journal.
void Uct_1(Aplikace& oApp, Duplicates duplicates = Duplicates::Ignore);

} // namespace kolt

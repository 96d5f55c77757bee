#pragma once

namespace kolt {

class Aplikace;

/// Offers, once for each kind of statements, to map the accounts into their rows. An account without a row takes that
/// of the first mapped account with the same synthetic account; a row that is set is never changed.
void offerRemapping(Aplikace& oApp);

} // namespace kolt

#pragma once

namespace kolt {

class Aplikace;

/// Recomputes every partner's debts as a run of its own, under a lock of the whole register; it tells why when it
/// cannot start.
void CisIco_1(Aplikace& oApp);

} // namespace kolt

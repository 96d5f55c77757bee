#pragma once

namespace kolt {

class Catalogue;

/// Gives a window to each register that can be paid and has none in the catalogue yet.
void addDebtRegisters(Catalogue& catalogue);

} // namespace kolt

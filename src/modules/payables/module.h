#pragma once

namespace kolt {

class Catalogue;

/// The registers of payables that have windows of their own.
void addPayablesModule(Catalogue& catalogue);

} // namespace kolt

#pragma once

namespace kolt {

class Catalogue;

/// The register of received advance invoices, and its entry in the menu of payables.
void addReceivedAdvances(Catalogue& catalogue);

} // namespace kolt

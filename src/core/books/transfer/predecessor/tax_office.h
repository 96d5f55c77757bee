#pragma once

namespace kolt::predecessor {

struct Run;

/// The first step of the run: the predecessor keeps the tax office, the tax returns' persons and the company's place
/// in a table of its data folder, whose last record that reads gives the settings: one that does not is left out and
/// named, and with none that reads the company keeps its own, as without the table.
void loadTaxOffice(Run& run);

} // namespace kolt::predecessor

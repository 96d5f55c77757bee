#pragma once

namespace kolt::predecessor {

struct Run;

/// The first step of the run: the predecessor keeps the tax office, the tax returns' persons and the company's place
/// in a table of its data folder, whose last record gives the settings. Without the table no setting changes.
void loadTaxOffice(Run& run);

} // namespace kolt::predecessor

#pragma once

namespace kolt::predecessor {

struct Run;

/// The postings of exchange-rate differences, from the first record of the predecessor's table of them, into the
/// settings of the same names. A setting whose field the table lacks stays as it was, and without a record none
/// changes.
void loadExchangeDifferences(Run& run);

} // namespace kolt::predecessor

#pragma once

namespace kolt::predecessor {

struct Run;

/// The postings of exchange-rate differences, from the first record of the predecessor's table of them, into the
/// settings of the same names. A setting whose field the table lacks stays as it was, and without a record none
/// changes; nor does any where a value of the first record cannot be read, which is left out and named.
void loadExchangeDifferences(Run& run);

} // namespace kolt::predecessor

#pragma once

// In the tax records a receivable or payable that is not settled awaits its payment in the journal of expected
// entries. After the documents are loaded, what remains open of each becomes such an entry, split into the column of
// its VAT and that of its kind.

namespace kolt::predecessor {

struct Run;

/// Replaces the expected journal by the open remainders of the received invoices, other payables, customs
/// declarations, issued invoices and other receivables, in this order. A document with nothing open points to no
/// entry: the cash journal's entry that paid it is its payment's.
void postExpectedJournal(Run& run);
/// The registers of the expected journal, each a part of the run.
int awaitingRegisterCount();

} // namespace kolt::predecessor

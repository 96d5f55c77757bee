#pragma once

#include "app/lookup.h"
#include "books/numbering/numbering.h"
#include "invoices/issued/invoice.h"

// The kind of an invoice and the numbers that come from its series.

namespace kolt {

/// The kinds of issued invoices that the user may use in this window.
CodeSource invoiceKinds(const Invoice& invoice);
/// Whether the user's rights let them work with documents of the invoice's kind.
bool lPravoDD(const Invoice& invoice);

/// Gives a new invoice the next number of its kind. The variable symbol and the evidence number follow, unless the
/// user has typed their own. The archive takes its numbers as they are typed.

/// A new invoice takes the kind's number and VAT defaults, and any invoice its change types.
void kindChanged(Invoice& invoice);

} // namespace kolt

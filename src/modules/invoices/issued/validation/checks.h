#pragma once

#include "books/invoice/checks.h"
#include "invoices/issued/invoice.h"

namespace kolt {

/// Checks the edited invoice before it is saved, by the checks of the books: the user answers their questions and
/// is told each refusal at once. What the user agrees to correct stays corrected either way. Returns what the checks
/// accepted, which the save writes; nothing where they refused.
std::optional<InvoiceAcceptance> validateInvoice(Invoice& invoice);

} // namespace kolt

#pragma once

#include "books/invoice/checks.h"
#include "invoices/issued/invoice.h"

namespace kolt {

/// Checks the edited invoice before it is saved, by the checks of the books: the user answers their questions and
/// is told each refusal at once. What the user agrees to correct stays corrected either way. Returns what the checks
/// accepted, which the save writes; nothing where they refused. `lastQuestions` are the window's own, asked once the
/// checks have passed; what they change is accepted with the rest, and their No accepts nothing.
std::optional<InvoiceAcceptance> validateInvoice(Invoice& invoice, std::function<bool()> lastQuestions = {});

} // namespace kolt

#pragma once

#include "invoices/issued/invoice.h"

namespace kolt {

enum class CopyKind { Invoice, CreditNote };

/// Whether a credit note can be made of the invoice, by how its goods left the stock.
bool mayBeCredited(const Invoice& invoice);

/// Turns the editor's fresh duplicate of a stored invoice into a new invoice, or into a credit note of it.
/// A type that cannot be copied is refused.
void completeCopy(Invoice& invoice, CopyKind kind);

} // namespace kolt

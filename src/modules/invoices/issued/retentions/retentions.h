#pragma once

#include "invoices/issued/invoice.h"
#include "ui/layout.h"

namespace kolt {

/// A new retention is blocked, and is of the same base as the one before it, or of the whole invoice.
void completeRetention(const Invoice& invoice, Record& retention);

/// Sums the retentions into the header, and says when the blocked ones exceed the invoice.
void vyppozastavku(Invoice& invoice);

/// The page "Pozastávky".
Page retentionsPage(Invoice& invoice);

} // namespace kolt

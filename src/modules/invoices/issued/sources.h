#pragma once

#include "invoices/issued/invoice.h"
#include "ui/layout.h"

namespace kolt {

/// Locks the advance invoices that the invoice was made from.
void lockSources(const Invoice& invoice, Locks& locks);
/// Writes a new invoice's number into the issue notes and the advance invoices that it was made from.
void markSourcesInvoiced(const Invoice& invoice);

/// The page "Zdroje", which only shows.
Page sourcesPage(Invoice& invoice, const Item& heading);

} // namespace kolt

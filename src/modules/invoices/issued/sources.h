#pragma once

#include "invoices/issued/invoice.h"
#include "ui/layout.h"

namespace kolt {

/// The page "Zdroje", which only shows.
Page sourcesPage(Invoice& invoice, const Item& heading);

} // namespace kolt

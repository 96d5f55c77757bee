#pragma once

#include "app/catalogue.h"

namespace kolt {

/// The stock cards and the small price list, from which the rows of invoices are filled.
void addItemLists(Catalogue& catalogue);

/// The tax advances that invoices deduct.
void addTaxAdvances(Catalogue& catalogue);

} // namespace kolt

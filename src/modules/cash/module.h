#pragma once

#include "app/catalogue.h"

namespace kolt {

/// Adds the cash book and the cash registers to the catalogue.
void addCashModule(Catalogue& catalogue);

} // namespace kolt

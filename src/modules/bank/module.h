#pragma once

#include "app/catalogue.h"

namespace kolt {

/// Adds the bank statements and the bank accounts to the catalogue.
void addBankModule(Catalogue& catalogue);

} // namespace kolt

/*
 * Declares the one call that adds the ledger to the catalogue.
 */
#pragma once

#include "app/catalogue.h"

namespace kolt {

void addLedgerModule(Catalogue& catalogue);

} // namespace kolt

/*
 * Declares the single call that enters the registers in the catalogue.
 */
#pragma once

#include "app/catalogue.h"

namespace kolt {

void addRegistersModule(Catalogue& catalogue);

} // namespace kolt

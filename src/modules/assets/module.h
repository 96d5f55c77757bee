/*
 * Declares the function that enters the asset registers in the catalogue.
 */
#pragma once

#include "app/catalogue.h"

namespace kolt {

void addAssetsModule(Catalogue& catalogue);

} // namespace kolt

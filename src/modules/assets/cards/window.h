#pragma once

#include "app/catalogue.h"

namespace kolt {

void addFixedAssets(Catalogue& catalogue);

} // namespace kolt

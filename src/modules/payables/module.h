#pragma once

#include "app/catalogue.h"

namespace kolt {

void addPayablesModule(Catalogue& catalogue);

} // namespace kolt

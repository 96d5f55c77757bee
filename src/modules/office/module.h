#pragma once

#include "app/catalogue.h"

namespace kolt {

/// The mail registers, the vehicles and the travel log.
void addOfficeModule(Catalogue& catalogue);

} // namespace kolt

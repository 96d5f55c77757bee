#pragma once

#include "app/catalogue.h"

namespace kolt {

/// The take-over of a company from its predecessor products.
void addImportModule(Catalogue& catalogue);

} // namespace kolt

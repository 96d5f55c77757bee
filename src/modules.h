#pragma once

#include "app/catalogue.h"

namespace kolt {

/// The windows and the menu of the whole program.
Catalogue allModules();

} // namespace kolt

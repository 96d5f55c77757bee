#pragma once

#include "store/table.h"

namespace kolt {

/// Every table that a header of this folder declares.
const Tables& companyTables();

} // namespace kolt

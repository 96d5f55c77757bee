#pragma once

#include "app/register/code_list.h"

namespace kolt {

/// Cost centres.
CodeList cisstred();

} // namespace kolt

#pragma once

#include "app/lookup.h"

namespace kolt {

// The registers whose codes many windows take: `lookup(field("Středisko", Poh1::stred), centres())`.

CodeSource centres();
CodeSource activities();
CodeSource jobs();
/// The chart of accounts.
CodeSource accounts();

} // namespace kolt

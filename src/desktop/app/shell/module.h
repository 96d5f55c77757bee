#pragma once

#include "app/catalogue.h"

namespace kolt {

/// The menu of the company itself: the working date, the users, the journal of events, leaving.
void addShellModule(Catalogue& catalogue);

} // namespace kolt

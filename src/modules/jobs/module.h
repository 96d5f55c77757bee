/*
 * Declares the single call that adds the jobs module to a catalogue.
 */
#pragma once

#include "app/catalogue.h"

namespace kolt {

void addJobsModule(Catalogue& catalogue);

} // namespace kolt

/*
 * Declares the call that enters the settings commands in a catalogue.
 */
#pragma once

#include "app/catalogue.h"

namespace kolt {

void addSettingsModule(Catalogue& catalogue);

} // namespace kolt

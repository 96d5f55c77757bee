/*
 * Declares the single call that enters the invoice registers into a catalogue.
 */
#pragma once

#include "app/catalogue.h"

namespace kolt {

void addInvoicesModule(Catalogue& catalogue);

} // namespace kolt

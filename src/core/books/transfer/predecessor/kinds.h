#pragma once

#include "books/transfer/predecessor/loader.h"

namespace kolt::predecessor {

/// The predecessor's document kinds, each on the number series of its group.
Loader documentKinds();

/// The number series are the program's own, of the processed year, at their start: the predecessor's are not read,
/// and a new document's number passes those that the taken-over documents hold.
void loadNumberSeries(Run& run);

} // namespace kolt::predecessor

#pragma once

#include "books/transfer/predecessor/loader.h"

namespace kolt::predecessor {

/// The predecessor's document kinds, each on the number series of its group.
Loader documentKinds();

} // namespace kolt::predecessor

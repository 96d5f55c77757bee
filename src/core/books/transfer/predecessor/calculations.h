#pragma once

#include "books/transfer/predecessor/loader.h"

namespace kolt::predecessor {

/// The preliminary calculations: the predecessor keeps fifteen slots of material and of services in each record,
/// which become the calculation's rows; each calculation takes a number of its own.
Loader calculations();

} // namespace kolt::predecessor

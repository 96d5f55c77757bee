#pragma once

#include "books/document/field_refusals.h"

// The checks of a received order before its save, in the words of its window. The window shows each that fails; a
// transfer import stores none of a package while one of its orders fails them.

namespace kolt {

class Database;

/// What the save of the order refuses: an empty or taken number, an empty date, a partner that the register does not
/// hold, and an order of no warehouse, which could reserve nothing.
FieldRefusals receivedOrderRefusals(Database& db, const Record& order);

} // namespace kolt

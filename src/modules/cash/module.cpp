#include "cash/module.h"

namespace kolt {

void addCashModule(Catalogue&) {}

} // namespace kolt

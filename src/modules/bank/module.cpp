#include "bank/module.h"

namespace kolt {

void addBankModule(Catalogue&) {}

} // namespace kolt

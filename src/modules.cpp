#include "modules.h"

#include "ledger/module.h"
#include "registers/module.h"

namespace kolt {

Catalogue allModules()
{
    Catalogue catalogue;
    addRegistersModule(catalogue);
    addLedgerModule(catalogue);
    return catalogue;
}

} // namespace kolt

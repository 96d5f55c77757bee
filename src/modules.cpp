#include "modules.h"

#include "app/shell/module.h"
#include "invoices/module.h"
#include "ledger/module.h"
#include "registers/module.h"

namespace kolt {

Catalogue allModules()
{
    Catalogue catalogue;
    addShellModule(catalogue);
    addRegistersModule(catalogue);
    addLedgerModule(catalogue);
    addInvoicesModule(catalogue);
    return catalogue;
}

} // namespace kolt

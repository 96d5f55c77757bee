#include "modules.h"

#include "app/shell/module.h"
#include "assets/module.h"
#include "bank/module.h"
#include "cash/module.h"
#include "import/module.h"
#include "invoices/module.h"
#include "invoices/older_foreign/lists.h"
#include "jobs/module.h"
#include "ledger/module.h"
#include "office/module.h"
#include "payables/module.h"
#include "registers/debts/window.h"
#include "registers/module.h"
#include "settings/module.h"

namespace kolt {

Catalogue allModules()
{
    Catalogue catalogue;
    addShellModule(catalogue);
    addSettingsModule(catalogue);
    addRegistersModule(catalogue);
    addLedgerModule(catalogue);
    addCashModule(catalogue);
    addBankModule(catalogue);
    addInvoicesModule(catalogue);
    addPayablesModule(catalogue);
    addAssetsModule(catalogue);
    addJobsModule(catalogue);
    addOfficeModule(catalogue);
    addImportModule(catalogue);
    addDebtRegisters(catalogue);        // it fills in for the registers that no module has added
    addOlderForeignReceived(catalogue); // beside the received invoices, which the line above puts last
    return catalogue;
}

} // namespace kolt

/*
 * Hands one catalogue to four registering functions in turn; the one for other debts brings
 * receivables as well as payables.
 */
#include "payables/module.h"

#include "payables/advances/window.h"
#include "payables/customs/window.h"
#include "payables/other/window.h"
#include "payables/recurring/window.h"

namespace kolt {

void addPayablesModule(Catalogue& catalogue)
{
    addReceivedAdvances(catalogue);
    addOtherDebts(catalogue);
    addCustomsDeclarations(catalogue);
    addRecurringDebts(catalogue);
}

} // namespace kolt

/*
 * Registers the parts of the jobs module in the catalogue, each register as a key with its layout
 * function, and gives the jobs, calculations and orders a menu entry with the same key.
 */
#include "jobs/module.h"

#include "jobs/calculations/window.h"
#include "jobs/kept/lists.h"
#include "jobs/orders/window.h"
#include "jobs/payroll/list.h"
#include "jobs/received_invoices/list.h"
#include "jobs/register/window.h"

namespace kolt {

void addJobsModule(Catalogue& catalogue)
{
    catalogue.addRegister("Zak1", jobsLayout);
    catalogue.addMenuEntry({Menu::Lists, frmZak1::caption, "Zak1", "Zak"});
    catalogue.addRegister("Zak2", calculationsLayout);
    catalogue.addMenuEntry({Menu::Lists, frmZak2::caption, "Zak2", "Zak"});
    catalogue.addRegister("Obj1", ordersLayout);
    catalogue.addMenuEntry({Menu::Invoicing, frmObj1::caption, "Obj1", "Obj"});
    // These two get no menu entry here; frmObj1::pickItem names them by these keys, so a renamed
    // key has to change there too.
    catalogue.addRegister("Skl1", warehouseCardsLayout);
    catalogue.addRegister("Vyk1", servicesLayout);
    addPayrollClosings(catalogue);
    addReceivedInvoiceRows(catalogue);
    addKeptJobLists(catalogue);
}

} // namespace kolt

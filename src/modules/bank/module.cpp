/*
 * Enters the bank's registers, commands and menu entries in the catalogue. A menu entry reaches
 * its register by name, such as "Banka_z", so both have to be renamed together.
 */
#include "bank/module.h"

#include "bank/accounts/window.h"
#include "bank/foreign/window.h"
#include "bank/orders/window.h"
#include "bank/statements/window.h"

namespace kolt {

// Declared here and not through a header, so a changed signature shows up only when the program is
// linked.
void addSetOffs(Catalogue& catalogue);
void addMatchingRuns(Catalogue& catalogue);

void addBankModule(Catalogue& catalogue)
{
    // Current and archived statements share one layout; the flag tells them apart.
    catalogue.addRegister("Banka", bankStatementsLayout, false);
    catalogue.addRegister("BankaArchiv", bankStatementsLayout, true);
    catalogue.addRegister("BanUcty", bankAccountsLayout);
    catalogue.addRegister("Banka_z", foreignBankStatementsLayout);
    catalogue.addCommand("Banka_1", {"Banka", level::edit, Banka_1});

    catalogue.addMenuEntry({Menu::Bank, "Bankovní výpisy", "Banka", "Banka"});
    catalogue.addMenuEntry({Menu::Bank, "Valutové bankovní výpisy", "Banka_z", "Banka"});
    catalogue.addMenuEntry({Menu::Bank, "Bankovní účty", "BanUcty", "Banka"});
    addPaymentOrders(catalogue);
    addSetOffs(catalogue);
    addMatchingRuns(catalogue);
    catalogue.addMenuEntry({Menu::Bank, "Bankovní výpisy", "BankaArchiv", "Banka", {}, {}, "Archiv"});
}

} // namespace kolt

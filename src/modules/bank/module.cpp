#include "bank/module.h"

#include "bank/accounts/window.h"

namespace kolt {

void addBankModule(Catalogue& catalogue)
{
    catalogue.addRegister("BanUcty", bankAccountsLayout);
    catalogue.addMenuEntry({Menu::Bank, "Bankovní účty", "BanUcty", "Banka"});
}

} // namespace kolt

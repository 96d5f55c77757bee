#include "cash/module.h"

#include "cash/registers/window.h"

namespace kolt {

void addCashModule(Catalogue& catalogue)
{
    catalogue.addRegister("Pokladny", cashRegistersLayout);
    catalogue.addMenuEntry({Menu::Cash, "Pokladny", "Pokladny", "Poklad"});
}

} // namespace kolt

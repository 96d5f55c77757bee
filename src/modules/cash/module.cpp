#include "cash/module.h"

#include "cash/book/window.h"

namespace kolt {

void addCashModule(Catalogue& catalogue)
{
    catalogue.addRegister("Poklad", cashBookLayout, false);
    catalogue.addRegister("PokladArchiv", cashBookLayout, true);

    catalogue.addMenuEntry({Menu::Cash, "Pokladní deník", "Poklad", "Poklad"});
    catalogue.addMenuEntry({Menu::Cash, "Pokladní deník", "PokladArchiv", "Poklad", {}, {}, "Archiv"});
}

} // namespace kolt

/*
 * Enters the cash screens and recalculation commands in the catalogue under text keys, then adds
 * menu entries that refer to them by those keys. A current book and its archive share one layout
 * function and differ in the flag passed with it. A key therefore has to be spelt the same in both
 * places.
 */
#include "cash/module.h"

#include "cash/book/window.h"
#include "cash/foreign/window.h"
#include "cash/registers/window.h"
#include "cash/self_assessment/list.h"

namespace kolt {

void addCashModule(Catalogue& catalogue)
{
    catalogue.addRegister("Poklad", cashBookLayout, false);
    catalogue.addRegister("PokladArchiv", cashBookLayout, true);
    catalogue.addRegister("Pokladny", cashRegistersLayout);
    // No menu entry below names this command; frmPokladny::recompute hands the same Poklad_1
    // function to its base class.
    catalogue.addCommand("Poklad_1", {"Poklad", level::edit, Poklad_1});
    catalogue.addRegister("Poklad_z", foreignCashBookLayout, false);
    catalogue.addRegister("Poklad_zArchiv", foreignCashBookLayout, true);
    catalogue.addCommand("Kurzy_1", {"Poklad_z", level::edit, Kurzy_1});

    catalogue.addMenuEntry({Menu::Cash, "Pokladní deník", "Poklad", "Poklad"});
    catalogue.addMenuEntry({Menu::Cash, "Pokladny", "Pokladny", "Poklad"});
    catalogue.addMenuEntry({Menu::Cash, "Valutový pokladní deník", "Poklad_z", "Poklad_z"});
    catalogue.addMenuEntry({Menu::Cash, "Přepočet stavu valut", "Kurzy_1", "Poklad_z"});
    catalogue.addMenuEntry({Menu::Cash, "Pokladní deník", "PokladArchiv", "Poklad", {}, {}, "Archiv"});
    catalogue.addMenuEntry({Menu::Cash, "Valutový pokladní deník", "Poklad_zArchiv", "Poklad_z", {}, {}, "Archiv"});
    addSelfAssessments(catalogue);
}

} // namespace kolt

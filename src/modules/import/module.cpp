/*
 * Adds the command that runs the take-over wizard, and its entry in the company menu.
 */
#include "import/module.h"

#include "import/wizard.h"

namespace kolt {

void addImportModule(Catalogue& catalogue)
{
    // Each call builds a new wizard, so nothing carries over in it from an earlier run.
    catalogue.addCommand("prevod", {.run = [](Aplikace& oApp) { frmPrevod(oApp).run(); }});
    catalogue.addMenuEntry({Menu::Company, "Načtení dat z Pelmar/Lantra", "prevod"});
}

} // namespace kolt

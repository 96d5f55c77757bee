#include "jobs/module.h"

#include "jobs/calculations/window.h"
#include "jobs/register/window.h"

namespace kolt {

void addJobsModule(Catalogue& catalogue)
{
    catalogue.addRegister("Zak1", jobsLayout);
    catalogue.addMenuEntry({Menu::Lists, frmZak1::caption, "Zak1", "Zak"});
    catalogue.addRegister("Zak2", calculationsLayout);
    catalogue.addMenuEntry({Menu::Lists, frmZak2::caption, "Zak2", "Zak"});
}

} // namespace kolt

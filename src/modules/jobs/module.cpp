#include "jobs/module.h"

#include "jobs/register/window.h"

namespace kolt {

void addJobsModule(Catalogue& catalogue)
{
    catalogue.addRegister("Zak1", jobsLayout);
    catalogue.addMenuEntry({Menu::Lists, frmZak1::caption, "Zak1", "Zak"});
}

} // namespace kolt

#include "office/module.h"

#include "office/mail/incoming.h"

namespace kolt {

void addOfficeModule(Catalogue& catalogue)
{
    catalogue.addRegister("Posta1", incomingMailLayout);
    catalogue.addMenuEntry({Menu::Office, "Došlá pošta", "Posta1", "Posta"});
}

} // namespace kolt

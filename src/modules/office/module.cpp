#include "office/module.h"

#include "office/mail/incoming.h"
#include "office/mail/outgoing.h"
#include "office/mail/types.h"

namespace kolt {

void addOfficeModule(Catalogue& catalogue)
{
    catalogue.addRegister("Posta1", incomingMailLayout);
    catalogue.addRegister("Posta2", outgoingMailLayout);
    catalogue.addRegister("Posta3", correspondenceTypesLayout);
    addCodeList(catalogue, "CisPos", postalServiceList());
    catalogue.addMenuEntry({Menu::Office, "Došlá pošta", "Posta1", "Posta"});
    catalogue.addMenuEntry({Menu::Office, "Odeslaná pošta", "Posta2", "Posta"});
    catalogue.addMenuEntry({Menu::Office, "Typ korespondence", "Posta3", "Posta"});
    catalogue.addMenuEntry({Menu::Office, "Poštovní služby", "CisPos", "Posta"});
}

} // namespace kolt

/*
 * Enters the mail and travel registers into the catalogue and gives each of them a menu entry. An
 * entry refers to its register by name, so the two texts must agree.
 */
#include "office/module.h"

#include "office/mail/incoming.h"
#include "office/mail/outgoing.h"
#include "office/mail/types.h"
#include "office/travel/journeys.h"
#include "office/travel/vehicles.h"

namespace kolt {

void addOfficeModule(Catalogue& catalogue)
{
    // Each layout function takes the editor class of its register as its parameter.
    catalogue.addRegister("Posta1", incomingMailLayout);
    catalogue.addRegister("Posta2", outgoingMailLayout);
    catalogue.addRegister("Posta3", correspondenceTypesLayout);
    // The postal services have no layout function, so their list is entered from its description.
    addCodeList(catalogue, "CisPos", postalServiceList());
    // "Posta" repeats the area that the mail code lists state in their own descriptions.
    catalogue.addMenuEntry({Menu::Office, "Došlá pošta", "Posta1", "Posta", {}, {}, "Pošta"});
    catalogue.addMenuEntry({Menu::Office, "Odeslaná pošta", "Posta2", "Posta", {}, {}, "Pošta"});
    catalogue.addMenuEntry({Menu::Office, "Typ korespondence", "Posta3", "Posta", {}, {}, "Pošta"});
    catalogue.addMenuEntry({Menu::Office, "Poštovní služby", "CisPos", "Posta", {}, {}, "Pošta"});
    catalogue.addRegister("Ces1", travelLogLayout);
    // The travel log opens the vehicles by this name when a vehicle is picked, so renaming it here
    // would break that picker.
    catalogue.addRegister("Ces2", vehiclesLayout);
    catalogue.addMenuEntry({Menu::Office, "Cestovní deník", "Ces1", "cesty", {}, {}, "Cesty"});
    catalogue.addMenuEntry({Menu::Office, "Seznam vozidel", "Ces2", "cesty", {}, {}, "Cesty"});
}

} // namespace kolt

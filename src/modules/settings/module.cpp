/*
 * Enters the settings dialogs, two commands open to every user and one code list in the
 * application's catalogue. Each menu entry refers to its command by name, so the two names must
 * agree.
 */
#include "settings/module.h"

#include "app/register/code_list.h"
#include "schema/economic_activities.h"
#include "settings/dialogs.h"
#include "settings/other/other_settings.h"
#include "settings/other/secrets_dialog.h"

namespace kolt {

void addSettingsModule(Catalogue& catalogue)
{
    for (const SettingsEntry& entry : settingsDialogs()) {
        // The factory is copied into the command, which outlives this loop. A new dialog is made
        // at each call, so no edited values carry over from the last one.
        catalogue.addCommand(entry.name,
                             {settingsArea, level::read, [make = entry.make](Aplikace& oApp) { make(oApp)->show(); }});
        catalogue.addMenuEntry({Menu::Settings, entry.menuCaption, entry.name, settingsArea});
    }

    // Every user has settings and passwords of their own, so these two need no right.
    catalogue.addCommand("OtherSettings", {.run = editOtherSettings});
    catalogue.addMenuEntry({Menu::Settings, "Další nastavení…", "OtherSettings"});
    catalogue.addCommand("Secrets", {.run = editSecrets});
    catalogue.addMenuEntry({Menu::Settings, "Hesla ke službám a certifikátům…", "Secrets"});

    addCodeList(catalogue, "CzNace", {.table = &Cznace25::table(), .area = settingsArea, .key = Cznace25::chodnota});
    catalogue.addMenuEntry({Menu::Settings, "Klasifikace CZ-NACE", "CzNace", settingsArea});
}

} // namespace kolt

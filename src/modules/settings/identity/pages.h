#pragma once

#include "settings/settings_dialog.h"

namespace kolt {

// The pages of the company's own data.

Item firmPage(SettingsDialog& dialog);
Item contactsPage(SettingsDialog& dialog);
Item taxOfficePage(SettingsDialog& dialog);
Item statisticsPage(SettingsDialog& dialog);
Item taxReturnPage(SettingsDialog& dialog);
Item taxPaymentsPage(SettingsDialog& dialog);

} // namespace kolt

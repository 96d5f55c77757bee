#pragma once

#include "settings/settings_dialog.h"

namespace kolt {

/// Basic parameters and VAT rates.
std::unique_ptr<SettingsDialog> cfg_zak(Aplikace& oApp);
/// The company's own data.
std::unique_ptr<SettingsDialog> cfg_fir(Aplikace& oApp);
/// Accounting periods and automatic posting.
std::unique_ptr<SettingsDialog> cfg_uct(Aplikace& oApp);
/// Receivables and payables.
std::unique_ptr<SettingsDialog> cfg_poh(Aplikace& oApp);
/// Warehouses and delivery notes.
std::unique_ptr<SettingsDialog> cfg_skl(Aplikace& oApp);
/// Invoicing.
std::unique_ptr<SettingsDialog> cfg_fak(Aplikace& oApp);
/// Depreciation and the inventory committee.
std::unique_ptr<SettingsDialog> cfg_ost(Aplikace& oApp);

struct SettingsEntry {
    QString name;
    QString menuCaption;
    std::unique_ptr<SettingsDialog> (*make)(Aplikace&);
};

/// The dialogs above, in the order of the menu.
inline std::vector<SettingsEntry> settingsDialogs()
{
    return {{"cfg_fir", "Údaje o firmě…", cfg_fir},
            {"cfg_zak", "Základní parametry a sazby…", cfg_zak},
            {"cfg_uct", "Účetnictví…", cfg_uct},
            {"cfg_poh", "Pohledávky a závazky…", cfg_poh},
            {"cfg_skl", "Sklady a výkony…", cfg_skl},
            {"cfg_fak", "Fakturace…", cfg_fak},
            {"cfg_ost", "Režim odepisování a inventarizace…", cfg_ost}};
}

} // namespace kolt

#include "settings/settings_dialog.h"

#include "app/lookup.h"
#include "schema/bank.h"

namespace kolt {

bool mayChangeSettings(const Company& company)
{
    return company.oUPrava.Muzu_tam(settingsArea, level::edit);
}

void requireRightToChangeSettings(const Company& company)
{
    if (!mayChangeSettings(company))
        throw Refusal("Nemáte právo měnit nastavení firmy!", "Uživatelská práva");
}

SettingsDialog::SettingsDialog(Aplikace& oApp, const QString& caption) : dlgconf(oApp, caption)
{
    onOk = [this] {
        requireRightToChangeSettings(company);
        return true;
    };
    if (!mayChangeSettings(company)) {
        okCaption.clear();
        cancelCaption = "Zavřít";
    }
}

void SettingsDialog::show()
{
    Init();
    run(content());
}

SettingKeys SettingsDialog::keys()
{
    content();
    return m_keys;
}

Field SettingsDialog::setting(const QString& caption, const SettingInfo& key)
{
    m_keys.insert(&key);
    return field(caption, key);
}

Options numbered(const QStringList& labels)
{
    Options options;
    for (const QString& label : labels)
        options.push_back({static_cast<int>(options.size()) + 1, label});
    return options;
}

Callback<Options> ownBankAccounts()
{
    return optionsFrom(Banucty::table(), Banucty::uct, Banucty::nazev, false);
}

const SettingInfo& keyNamed(const QString& name)
{
    const SettingInfo* key = findSetting(name);
    if (!key)
        programmingError("there is no setting " + name);
    return *key;
}

} // namespace kolt

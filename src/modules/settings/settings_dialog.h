#pragma once

#include "app/dialogs/dlgconf.h"

#include <set>

namespace kolt {

/// The rights area of the company's settings.
inline constexpr auto settingsArea = "Konfig";

bool mayChangeSettings(const Company& company);
void requireRightToChangeSettings(const Company& company);

using SettingKeys = std::set<const SettingInfo*>;

/// A dialog of the company's settings. A user without the right to change them only looks.
///
/// It knows which keys it looks after, and the editor of the other settings leaves those out. For that, the dialog is
/// made and laid out without being shown, so whatever else happens on opening belongs into `Init`.
class SettingsDialog : public dlgconf {
public:
    SettingsDialog(Aplikace& oApp, const QString& caption);

    void show();
    SettingKeys keys();
    bool isEditing() const override { return mayChangeSettings(company); }

    /// The field of a key that this dialog looks after.
    Field setting(const QString& caption, const SettingInfo& key);
    template <class T>
    Field setting(const QString& caption, const Setting<T>& key)
    {
        return setting(caption, key.info());
    }
    /// For a key that the dialog sets without showing it.
    void derives(const SettingInfo& key) { m_keys.insert(&key); }

protected:
    /// Prepares the working copy before the dialog is shown.
    virtual void Init() {}
    virtual Item content() = 0;

private:
    SettingKeys m_keys;
};

/// Options whose values are 1, 2, 3 and so on.
Options numbered(const QStringList& labels);
/// The company's own bank accounts, by their code.
Callback<Options> ownBankAccounts();
/// One of a family of keys whose names differ by a number.
const SettingInfo& keyNamed(const QString& name);

} // namespace kolt

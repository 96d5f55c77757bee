/*
 * Gathers the declared settings into one list, built on first use, and finds a setting in it by
 * name regardless of case.
 */
#define KOLT_DEFINE_SETTINGS
#include "declared_settings.h"

namespace kolt {

const std::vector<const SettingInfo*>& settingsCatalogue()
{
#define KOLT_INFO_OF(name) &name.info(),
    static const std::vector<const SettingInfo*> catalogue{KOLT_DECLARED(KOLT_INFO_OF)};
    return catalogue;
}

const SettingInfo* findSetting(const QString& name)
{
    for (const SettingInfo* info : settingsCatalogue())
        if (info->name.compare(name, Qt::CaseInsensitive) == 0)
            return info;
    return nullptr;
}

} // namespace kolt

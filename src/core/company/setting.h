#pragma once

#include "store/declare.h"

namespace kolt {

/// Whose a setting is.
enum class Scope { Company, User, Installation };

/// A setting as the catalogue declares it.
struct SettingInfo {
    QString name;
    Shape shape;
    Scope scope;
    Value initial;
    QString caption;
};

/// The key of a setting whose value has the C++ type `T`.
template <class T>
struct Setting {
    using Held = T;
    const SettingInfo& (*info)();
};

/// Every setting that a header of keys/ declares.
const std::vector<const SettingInfo*>& settingsCatalogue();
/// By a name in any case; null when there is no such key.
const SettingInfo* findSetting(const QString& name);

} // namespace kolt

// The descriptions are compiled once, in the file that defines KOLT_DEFINE_SETTINGS before it includes them.
#ifdef KOLT_DEFINE_SETTINGS
#define KOLT_SETTING_DEFINITION_(name, type, scope, initial, caption)                                                  \
    const SettingInfo& name##Info()                                                                                    \
    {                                                                                                                  \
        const decltype(types::type)::Held value = initial;                                                             \
        static const SettingInfo info{#name, types::type, Scope::scope, value, caption};                               \
        return info;                                                                                                   \
    }
#else
#define KOLT_SETTING_DEFINITION_(...)
#endif

/// Declares the key `name`. Its type is one of those that fields have.
#define KOLT_SETTING(name, type, scope, initial, caption)                                                              \
    const SettingInfo& name##Info();                                                                                   \
    inline constexpr Setting<decltype(types::type)::Held> name{&name##Info};                                           \
    KOLT_SETTING_DEFINITION_(name, type, scope, initial, caption)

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

/// Declares the three keys of how a case is posted: `name`Dr its document kind, `name`Md its debit account and
/// `name`D its credit account, each captioned by the case's caption and its part.
#define KOLT_POSTING_SETTINGS(name, scope, caption)                                                                    \
    KOLT_SETTING(name##Dr, Code(3), scope, "", caption ": druh dokladu")                                               \
    KOLT_SETTING(name##Md, Code(6), scope, "", caption ": účet MD")                                                    \
    KOLT_SETTING(name##D, Code(6), scope, "", caption ": účet D")

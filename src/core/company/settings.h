#pragma once

#include "company/setting.h"

#include <map>

namespace kolt {

class Database;

/// The values of one scope's settings. A copy is a working copy: storing it writes only the keys changed in it.
class Settings {
public:
    /// The company's settings, or with a user's id that user's.
    Settings(Database& database, Id user = 0);
    /// The installation's settings, kept in a file.
    explicit Settings(const QString& file);

    Scope scope() const { return m_scope; }

    template <class T>
    const T operator[](const Setting<T>& key) const
    {
        return value(key.info()).template as<T>();
    }

    /// Holds at once, but is stored only by UlozKonfig() or UlozHodnotu().
    template <class T>
    Settings& set(const Setting<T>& key, const typename Setting<T>::Held& value)
    {
        return setValue(key.info(), Value(value));
    }

    const Value& value(const SettingInfo& key) const;
    Settings& setValue(const SettingInfo& key, const Value& value);
    /// Whether the key differs from what was last read or stored.
    bool isChanged(const SettingInfo& key) const;

    /// Stores every changed key, within the caller's transaction if there is one.
    void UlozKonfig();
    /// Stores one key.
    void UlozHodnotu(const SettingInfo& key);
    /// Drops what was not stored, and takes what other workstations have stored.
    void reload();

private:
    using ByKey = std::map<const SettingInfo*, Value>;

    void take(const QString& name, const QString& text);
    void write(const SettingInfo& key);

    Scope m_scope;
    Database* m_database = nullptr;
    Id m_user = 0;
    QString m_file;
    ByKey m_values;
    ByKey m_stored;
};

} // namespace kolt

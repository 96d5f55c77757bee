/*
 * Keeps one scope's settings in two maps: m_values holds what callers see and change, m_stored
 * what was last read or written. The difference between them decides what UlozKonfig() writes. A
 * key in neither map has its declared initial value. The database rows or the ini file hold plain
 * text, which take() converts by the key's type and write() turns back.
 */
#include "company/settings.h"

#include "base/error.h"
#include "schema/system.h"
#include "store/database.h"

#include <QSettings>

namespace kolt {

Settings::Settings(Database& database, Id user)
    : m_scope(user ? Scope::User : Scope::Company), m_database(&database), m_user(user)
{
    reload();
}

Settings::Settings(const QString& file) : m_scope(Scope::Installation), m_file(file)
{
    reload();
}

const Value& Settings::value(const SettingInfo& key) const
{
    if (key.scope != m_scope)
        programmingError(key.name + " is a setting of another scope");
    const auto found = m_values.find(&key);
    // The reference may point into m_values, so it must not be kept across reload() or a change of
    // that key.
    return found == m_values.end() ? key.initial : found->second;
}

Settings& Settings::setValue(const SettingInfo& key, const Value& value)
{
    KOLT_ASSERT(key.scope == m_scope);
    m_values[&key] = key.shape.fit(value, key.caption);
    return *this;
}

bool Settings::isChanged(const SettingInfo& key) const
{
    const auto stored = m_stored.find(&key);
    return value(key) != (stored == m_stored.end() ? key.initial : stored->second);
}

void Settings::UlozKonfig()
{
    if (std::ranges::none_of(m_values, [&](const auto& held) { return isChanged(*held.first); }))
        return;
    std::optional<Transaction> transaction;
    if (m_database)
        transaction.emplace(*m_database);
    for (const auto& [key, value] : m_values)
        if (isChanged(*key))
            write(*key);
    if (transaction)
        transaction->commit();
    // Reached only after every write and the commit; after an exception the keys still count as
    // changed, and the next call writes them again.
    m_stored = m_values;
}

void Settings::UlozHodnotu(const SettingInfo& key)
{
    write(key);
    m_stored[&key] = value(key);
}

void Settings::reload()
{
    m_stored.clear();
    if (m_database) {
        for (const Record& stored : m_database->select(Konfig::id_uziv == m_user))
            take(stored[Konfig::klic], stored[Konfig::hodnota]);
    } else {
        const QSettings file(m_file, QSettings::IniFormat);
        for (const QString& name : file.childKeys())
            take(name, file.value(name).toString());
    }
    m_values = m_stored;
}

void Settings::take(const QString& name, const QString& text)
{
    // Names missing from the catalogue and keys of another scope are passed over, so they never
    // reach the maps and stay untouched in the store.
    if (const SettingInfo* key = findSetting(name); key && key->scope == m_scope)
        m_stored[key] = Value::fromPlain(key->shape.type, text);
}

void Settings::write(const SettingInfo& key)
{
    const QString text = value(key).toPlain();
    if (!m_database) {
        QSettings file(m_file, QSettings::IniFormat);
        file.setValue(key.name, text);
        // QSettings writes lazily; without sync() the status would not yet show a failed write.
        file.sync();
        if (file.status() != QSettings::NoError)
            throw Error("Nastavení se nepodařilo uložit do souboru " + m_file + '.');
    } else if (!m_database->update(Konfig::id_uziv == m_user && Konfig::klic == key.name, {{Konfig::hodnota, text}})) {
        // No row was updated, so the key is stored for the first time.
        m_database->insert(Record(Konfig::table())
                               .set(Konfig::id_uziv, m_user)
                               .set(Konfig::klic, key.name)
                               .set(Konfig::hodnota, text));
    }
}

} // namespace kolt

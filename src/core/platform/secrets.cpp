/*
 * Looks a secret up in this run's memory first and in the keychain second; only require() goes on
 * to ask the user and stores the answer.
 */
#include "platform/secrets.h"

namespace kolt {

std::optional<QString> Secrets::find(const QString& name)
{
    if (const auto known = m_known.find(name); known != m_known.end())
        return known->second;
    return m_keychain->read(name);
}

QString Secrets::require(const QString& name, const QString& caption)
{
    if (const auto known = find(name))
        return *known;
    const std::optional<QString> typed = ask(caption);
    if (!typed)
        throw Refusal(QString("Chybí údaj: %1.").arg(caption));
    store(name, *typed);
    return *typed;
}

std::optional<QString> Secrets::ask(const QString& caption) const
{
    return m_prompt ? m_prompt(caption) : std::nullopt;
}

bool Secrets::store(const QString& name, const QString& secret)
{
    // Set before the keychain write, so find() has the secret for this run even when that write
    // fails.
    m_known[name] = secret;
    return m_keychain->write(name, secret);
}

void Secrets::forget(const QString& name)
{
    // Both copies must go, or find() would return the rejected secret again.
    m_known.erase(name);
    m_keychain->remove(name);
}

} // namespace kolt

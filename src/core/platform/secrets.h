#pragma once

#include "base/error.h"
#include "platform/keychain.h"

#include <functional>
#include <map>

namespace kolt {

/// A password that a certificate or a service did not accept.
class WrongPassword : public Error {
public:
    using Error::Error;
};

/// Passwords of outside services and certificates. They live in the system's keychain, or without one in memory
/// until the program ends; never in a table, a file or a log.
class Secrets {
public:
    /// Asks the user for the secret that the caption describes; nothing when the user cancels.
    using Prompt = std::function<std::optional<QString>(const QString& caption)>;

    explicit Secrets(std::shared_ptr<Keychain> keychain) : m_keychain(std::move(keychain)) {}

    void setPrompt(Prompt prompt) { m_prompt = std::move(prompt); }

    std::optional<QString> find(const QString& name);
    /// Asks the user for a secret without keeping it; nothing when they cancel or there is nobody to ask.
    std::optional<QString> ask(const QString& caption) const;
    /// The secret, asked for and stored when it is not known; throws Refusal when the user gives none.
    /// It may wait for a person, so it is called before a transaction opens.
    QString require(const QString& name, const QString& caption);
    /// False when there is no keychain and the secret is known only for this run.
    bool store(const QString& name, const QString& secret);
    /// For a secret that proved wrong: the next require() asks again.
    void forget(const QString& name);

    /// Calls `action` with the required secret, and forgets the secret when that throws WrongPassword.
    auto use(const QString& name, const QString& caption, const auto& action)
    {
        try {
            return action(require(name, caption));
        } catch (const WrongPassword&) {
            forget(name);
            throw;
        }
    }

private:
    std::shared_ptr<Keychain> m_keychain;
    Prompt m_prompt;
    std::map<QString, QString> m_known;
};

} // namespace kolt

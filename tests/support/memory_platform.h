/*
 * Stands in for the desktop and the keychain in tests: calls end in public members, which a test
 * sets beforehand or looks at afterwards.
 */
#pragma once

#include "platform/desktop.h"
#include "platform/keychain.h"
#include "platform/mail.h"

#include <map>

namespace kolt {

/// Starts nothing, and remembers what it was asked to open.
struct MemoryDesktop : Desktop {
    void sys_runexe(const QString& fileOrAddress) override { opened << fileOrAddress; }
    bool sys_existmapi() override { return hasMailClient; }
    void sys_Sendmail_MAPI(const Mail& mail) override { drafts.push_back(mail); }

    bool hasMailClient = true;
    QStringList opened;
    std::vector<Mail> drafts;
};

// With `available` false a write keeps nothing and returns false, while reading and removing go on
// working with what is kept already.
struct MemoryKeychain : Keychain {
    std::optional<QString> read(const QString& name) override
    {
        // Asked by contains() first, as operator[] would add an empty secret.
        return kept.contains(name) ? std::optional(kept[name]) : std::nullopt;
    }

    bool write(const QString& name, const QString& secret) override
    {
        if (available)
            kept[name] = secret;
        return available;
    }

    void remove(const QString& name) override { kept.erase(name); }

    bool available = true;
    std::map<QString, QString> kept;
};

} // namespace kolt

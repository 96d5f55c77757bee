#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace kolt {

/// The system's safe store of passwords. Where there is none, it finds nothing and keeps nothing.
class Keychain {
public:
    virtual ~Keychain() = default;

    virtual std::optional<QString> read(const QString& name) = 0;
    /// False when the secret could not be kept.
    virtual bool write(const QString& name, const QString& secret) = 0;
    virtual void remove(const QString& name) = 0;
};

std::shared_ptr<Keychain> systemKeychain();

} // namespace kolt

#pragma once

#include "platform/http.h"

namespace kolt {

class Secrets;

/// What a keyed service is called in its settings and its secrets.
struct ServiceNames {
    /// Under which the secrets know the key of the service at an address.
    QString secretName;
    /// What the user is asked for, "Přístupový klíč SMS brány".
    QString keyCaption;
    /// The refusal while the settings give no address.
    QString noAddress;
};

/// An outside service at an address of the settings, reached with an access key from the secrets.
class KeyedService {
public:
    /// Throws Error when there is no address, and Refusal when the user gives no access key.
    KeyedService(const QString& address, Secrets& secrets, ServiceNames names);

    /// Sends the request with the key. A refused key is forgotten, so that the next call asks for another.
    HttpAnswer exchange(HttpRequest request) const;

    const QString& address() const { return m_address; }

private:
    QString m_address;
    Secrets& m_secrets;
    QString m_secretName;
    QString m_key;
};

} // namespace kolt

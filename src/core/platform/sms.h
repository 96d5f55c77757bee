#pragma once

#include "platform/keyed_service.h"

namespace kolt {

class Secrets;

/// The SMS gateway; docs/outside-services.md describes what it is sent.
class cusSMSgw {
public:
    /// Throws Error when there is no address, and Refusal when the user gives no access key.
    cusSMSgw(const QString& address, Secrets& secrets);

    /// The number in the gateway's form, "+420601123456"; empty when the text is no usable number.
    static QString Normalize_Recipient(const QString& phone);

    /// Sends one message. Throws HttpError when the gateway declines it, otherwise Error.
    void Send_SMS(const QString& number, const QString& text) const;

    /// The name under which the secrets know the access key of the gateway.
    static QString secretName(const QString& address) { return "sms:" + address; }

private:
    KeyedService m_service;
};

} // namespace kolt

/*
 * Brings typed phone numbers to one international form, and posts each message as compact JSON to
 * the gateway's address through the keyed service. Sending does not normalise the number, so the
 * caller does that first.
 */
#include "platform/sms.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace kolt {

cusSMSgw::cusSMSgw(const QString& address, Secrets& secrets)
    : m_service(address, secrets,
                {secretName(address), "Přístupový klíč SMS brány", "V konfiguraci není vyplněna adresa SMS brány."})
{}

QString cusSMSgw::Normalize_Recipient(const QString& phone)
{
    static const QRegularExpression separators(R"([\s\x{A0}()./-])");
    // "601 123 456" and "420601123456" both become "+420601123456".
    static const QRegularExpression domestic(R"(^(?:420)?([1-9]\d{8})$)");
    // The lookahead keeps a 420 number of the wrong length from passing as a foreign one:
    // "+42060112345" is refused.
    static const QRegularExpression international(R"(^(?:\+|00)(420\d{9}|(?!420)[1-9]\d{7,14})$)");
    const QString compact = QString(phone).remove(separators);
    if (const auto match = domestic.match(compact); match.hasMatch())
        return "+420" + match.captured(1);
    if (const auto match = international.match(compact); match.hasMatch())
        return '+' + match.captured(1);
    return {};
}

void cusSMSgw::Send_SMS(const QString& number, const QString& text) const
{
    m_service
        .exchange({m_service.address(),
                   QJsonDocument(QJsonObject{{"to", number}, {"text", text}}).toJson(QJsonDocument::Compact),
                   {{"Content-Type", "application/json"}}})
        .successfulBody();
}

} // namespace kolt

#include "platform/eshop.h"

#include "platform/http.h"
#include "platform/secrets.h"

#include <QUrlQuery>

namespace kolt {

Expeshop::Expeshop(const QString& address, Secrets& secrets) : m_address(address), m_secrets(secrets)
{
    if (address.isEmpty())
        throw Error("V konfiguraci není vyplněna adresa e-shopu.");
    m_key = secrets.require(secretName(address), "Přístupový klíč e-shopu").simplified();
}

QByteArray Expeshop::Api_Get_Documents(const QString& kind, const QString& entity) const
{
    constexpr int unauthorized = 401;
    constexpr int noContent = 204;
    QUrl address(withPath(m_address, {"api", "getDocuments"}));
    QUrlQuery query;
    query.addQueryItem("kind", kind);
    query.addQueryItem("entity", entity);
    address.setQuery(query);
    const HttpAnswer answer =
        httpExchange({address.toString(QUrl::FullyEncoded), {}, {{"Authorization", "Bearer " + m_key.toUtf8()}}});
    if (answer.status == unauthorized)
        m_secrets.forget(secretName(m_address));
    if (answer.status == noContent)
        return {};
    return answer.successfulBody();
}

} // namespace kolt

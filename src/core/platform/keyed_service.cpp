/*
 * Takes the access key from the secrets once, at construction, and sends it as a bearer token with
 * each request. A 401 removes the stored key, yet the answer still reaches the caller.
 */
#include "platform/keyed_service.h"

#include "platform/secrets.h"

namespace kolt {

KeyedService::KeyedService(const QString& address, Secrets& secrets, ServiceNames names)
    : m_address(address), m_secrets(secrets), m_secretName(std::move(names.secretName))
{
    if (address.isEmpty())
        throw Error(names.noAddress);
    // A pasted key may carry a line break, which must not get into a header.
    m_key = secrets.require(m_secretName, names.keyCaption).simplified();
}

HttpAnswer KeyedService::exchange(HttpRequest request) const
{
    constexpr int unauthorized = 401;
    request.headers["Authorization"] = "Bearer " + m_key.toUtf8();
    HttpAnswer answer = httpExchange(request);
    if (answer.status == unauthorized)
        m_secrets.forget(m_secretName);
    return answer;
}

} // namespace kolt

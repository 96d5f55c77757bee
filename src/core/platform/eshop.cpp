#include "platform/eshop.h"

#include "platform/zip.h"

#include <QFileInfo>
#include <QUrlQuery>

namespace kolt {

Expeshop::Expeshop(const QString& address, Secrets& secrets)
    : m_service(address, secrets,
                {secretName(address), "Přístupový klíč e-shopu", "V konfiguraci není vyplněna adresa e-shopu."})
{}

QByteArray Expeshop::Api_Get_Documents(const QString& kind, const QString& entity) const
{
    constexpr int noContent = 204;
    QUrl address(withPath(m_service.address(), {"api", "getDocuments"}));
    QUrlQuery query;
    query.addQueryItem("kind", kind);
    query.addQueryItem("entity", entity);
    address.setQuery(query);
    const HttpAnswer answer = m_service.exchange({address.toString(QUrl::FullyEncoded)});
    if (answer.status == noContent)
        return {};
    return answer.successfulBody();
}

QStringList unpackEshopPartners(const QByteArray& archive, const QString& folder)
{
    constexpr qint64 largestPartnerFile = megabyte; // one partner's record, of some kilobytes
    QStringList files;
    if (!archive.isEmpty())
        for (const QString& path : extractZip(archive, folder, usualSizeLimit, largestPartnerFile))
            if (const QString name = QFileInfo(path).fileName().toUpper();
                name.startsWith("ICO_") && name.endsWith(".XML"))
                files << path;
    return files;
}

} // namespace kolt

/*
 * Fetches the archive of new records from the e-shop and copies the partners' files out of it into
 * a folder. An empty archive stands for no news in both steps.
 */
#include "platform/eshop.h"

#include "platform/zip.h"

#include <QDir>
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

std::vector<EshopPartnerFile> unpackEshopPartners(const QByteArray& archive, const QString& folder)
{
    constexpr qint64 largestPartnerFile = megabyte; // one partner's record, of some kilobytes
    std::vector<EshopPartnerFile> files;
    if (archive.isEmpty())
        return files;
    // Unpacked before the folder is made, so a refused archive leaves nothing on the disk.
    const std::vector<ZipEntry> entries = unpackZip(archive, usualSizeLimit, largestPartnerFile);
    makeFolder(folder);
    for (const ZipEntry& entry : entries) {
        // Only the last part of the name is tested and kept: "data/ICO_1.XML" counts as
        // "ICO_1.XML".
        const QString name = QFileInfo(entry.name).fileName();
        if (!name.toUpper().startsWith("ICO_") || !name.toUpper().endsWith(".XML"))
            continue;
        // Numbered by the files taken, not by the entries: after two taken files the next is
        // 3.xml, however many were skipped.
        const QString path = QDir(folder).filePath(QString("%1.xml").arg(files.size() + 1));
        writeFile(path, entry.bytes);
        files.push_back({name, path});
    }
    return files;
}

} // namespace kolt

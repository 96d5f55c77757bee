/*
 * Decides from two files in a company's folder where its data lie: a server address in JSON, or
 * else the local SQLite file. Nothing is cached, so each question looks at the disk again and sees
 * what setServer() or forgetServer() has just changed. The address file is tested first, so it
 * wins while the database file still lies beside it.
 */
#include "company/company_folder.h"

#include "base/error.h"
#include "platform/files.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace kolt {

namespace {

constexpr auto databaseFile = "/kolt.sqlite";
constexpr auto serverFile = "/server.json";

} // namespace

// A relative path is resolved against the working directory: under /srv, "a/../b/" becomes
// "/srv/b".
CompanyFolder::CompanyFolder(const QString& path) : m_path(QDir::cleanPath(QDir(path).absolutePath())) {}

bool CompanyFolder::holdsCompany() const
{
    return isOnServer() || QFile::exists(m_path + databaseFile);
}

bool CompanyFolder::isOnServer() const
{
    return QFile::exists(m_path + serverFile);
}

// The user is not compared. A damaged address file makes this throw, through location().
bool CompanyFolder::leadsTo(const DatabaseServer& server) const
{
    const Location own = location();
    const auto* named = std::get_if<DatabaseServer>(&own);
    return named && named->host == server.host && named->port == server.port && named->database == server.database;
}

Location CompanyFolder::location() const
{
    if (!isOnServer())
        return DatabaseFile{m_path + databaseFile};
    const QJsonDocument address = QJsonDocument::fromJson(readFile(m_path + serverFile));
    const DatabaseServer server{address["host"].toString(), address["port"].toInt(), address["database"].toString(),
                                address["user"].toString()};
    // Text that is not JSON parses to a null document whose fields read as empty, so this catches
    // it as well as a missing name.
    if (server.database.isEmpty())
        throw Error(QString("Soubor %1 s adresou serveru je poškozený.").arg(m_path + serverFile));
    return server;
}

void CompanyFolder::setServer(const DatabaseServer& server) const
{
    const QJsonObject address{
        {"host", server.host}, {"port", server.port}, {"database", server.database}, {"user", server.user}};
    writeFile(m_path + serverFile, QJsonDocument(address).toJson());
}

void CompanyFolder::forgetServer() const
{
    QFile::remove(m_path + serverFile);
}

void CompanyFolder::setMovedFileAside(const DateTime& moved) const
{
    const QString file = m_path + databaseFile;
    const QString asMoved = file + ".presunuto-" + moved.toQDateTime().toString("yyyy-MM-dd-HHmm");
    // QFile::rename never overwrites, so a second move within the same minute also ends here.
    if (!QFile::rename(file, asMoved))
        throw Error(QString("Firma je na serveru, ale její původní soubor %1 se nepodařilo přejmenovat na %2. "
                            "Přejmenujte ho, aby ho nikdo nepovažoval za firmu.")
                        .arg(file, asMoved));
}

} // namespace kolt

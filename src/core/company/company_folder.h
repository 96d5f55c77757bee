#pragma once

#include "base/date.h"
#include "store/location.h"

namespace kolt {

/// A company's folder on this machine. Beside the attachments it holds the database file, or a small file with the
/// address of the server. Where it has both, the company has moved and the server counts.
class CompanyFolder {
public:
    explicit CompanyFolder(const QString& path);

    /// Absolute, so that one folder has one spelling.
    const QString& path() const { return m_path; }
    bool holdsCompany() const;
    bool isOnServer() const;
    /// Whether the folder names that database on that server.
    bool leadsTo(const DatabaseServer& server) const;
    /// Where the data lie; a server comes without its password.
    Location location() const;

    /// Stores everything but the password.
    void setServer(const DatabaseServer& server) const;
    void forgetServer() const;
    /// Renames the database file of a company that has moved to its server to "kolt.sqlite.presunuto-2026-03-10-0930",
    /// which says that its data stopped at that moment, so that nothing takes it for the company again.
    void setMovedFileAside(const DateTime& moved) const;

private:
    QString m_path;
};

} // namespace kolt

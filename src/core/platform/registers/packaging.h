#pragma once

#include <QString>

#include <vector>

namespace kolt {

/// A client of the packaging-recovery scheme.
struct PackagingClient {
    QString ico;
    QString firma; ///< name
    QString id;    ///< the scheme's own number
};

/// The scheme's published list of clients, without those whose IČO is longer than ten characters. A failed download,
/// or an answer that cannot be read, throws Error.
std::vector<PackagingClient> askPackagingClients(const QString& address);

} // namespace kolt

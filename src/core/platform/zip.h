#pragma once

#include "platform/files.h"

#include <QStringList>

#include <vector>

namespace kolt {

struct ZipEntry {
    QString name; ///< a relative path with slashes
    QByteArray bytes;

    bool operator==(const ZipEntry&) const = default;
};

/// The content of a ZIP file that holds the entries; there is at least one.
QByteArray packZip(const std::vector<ZipEntry>& entries);

/// The files of an archive. Throws Error when it is damaged, when a name leads outside the archive's folder, or when
/// more than `limit` bytes come out of it, or more than `entryLimit` out of one file, whatever sizes it declares.
std::vector<ZipEntry> unpackZip(const QByteArray& archive, qint64 limit = usualSizeLimit,
                                qint64 entryLimit = usualSizeLimit);

/// Writes the files under the folder and gives their paths. An archive that unpackZip() refuses writes nothing.
QStringList extractZip(const QByteArray& archive, const QString& folder, qint64 limit = usualSizeLimit,
                       qint64 entryLimit = usualSizeLimit);

} // namespace kolt

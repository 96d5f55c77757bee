/*
 * Reads, writes and looks up files, turning failures into Errors with a message for the user.
 * Readers check what stands at the path before they open it. Writers all go through streamFile,
 * whose temporary file takes the place of the old one only at the commit.
 */
#include "platform/files.h"

#include "base/error.h"
#include "base/text.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <sys/stat.h>
#endif

namespace kolt {

namespace {

[[noreturn]] void failToRead(const QFile& file)
{
    if (!file.exists())
        throw Error(QString("Soubor %1 neexistuje.").arg(shortened(file.fileName())));
    throw Error(QString("Soubor %1 nelze přečíst.").arg(shortened(file.fileName())), file.errorString());
}

[[noreturn]] void failToWrite(const QSaveFile& file)
{
    throw Error(QString("Soubor %1 nelze zapsat.").arg(shortened(file.fileName())), file.errorString());
}

} // namespace

QByteArray readFile(const QString& path, qint64 limit)
{
    requireRegularFile(path);
    // A file tells its size, a sparse one too without holding it: it is refused before it is read.
    requireSizeAtMost(path, limit);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        failToRead(file);

    // Counted while reading too, because a file may grow meanwhile.
    QByteArray bytes;
    // An empty piece means the end or a failure alike, which is why the error is checked after the
    // loop. The limit is tested after each piece, so at most a megabyte beyond it is ever held.
    for (QByteArray piece = file.read(megabyte); !piece.isEmpty(); piece = file.read(megabyte)) {
        bytes += piece;
        if (bytes.size() > limit)
            throw Error(QString("Soubor %1 je příliš velký.").arg(shortened(path)));
    }
    if (file.error() != QFile::NoError)
        failToRead(file);
    return bytes;
}

std::optional<QByteArray> readFileIfAny(const QString& path, qint64 limit)
{
    try {
        return readFile(path, limit);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::unique_ptr<QIODevice> openFile(const QString& path)
{
    requireRegularFile(path);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        failToRead(*file);
    return file;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The result of write needs no check here: QSaveFile remembers a failed write, and its commit
    // then fails.
    streamFile(path, [&](QIODevice& file) { file.write(bytes); });
}

void streamFile(const QString& path, const std::function<void(QIODevice&)>& write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        failToWrite(file);
    // If this throws, the file is destroyed without a commit, which drops the temporary file and
    // leaves the path untouched.
    write(file);
    // commit() overlooks a failure of its own last flush, which is how a full disk shows with a small file.
    if (!file.flush() || !file.commit())
        failToWrite(file);
}

QString writeUnderFreeName(const std::function<QString(int)>& pathOf, const std::function<QByteArray(int)>& bytesOf)
{
    for (int n = 1;; ++n) {
        const QString path = pathOf(n);
        if (QFileInfo::exists(path))
            continue;
        // Made before the name is claimed, so that a bytesOf that throws leaves no empty file
        // behind.
        const QByteArray bytes = bytesOf(n);
        QFile claim(path);
        // NewOnly makes the check and the creation one step: of two writers only one succeeds, and
        // the other goes on to the next number.
        if (!claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path))
                continue; // another writer took it meanwhile
            throw Error(QString("Soubor %1 nelze zapsat.").arg(shortened(path)), claim.errorString());
        }
        claim.close();
        try {
            writeFile(path, bytes);
        } catch (...) {
            // Gives the claimed name back, as only the empty claim stands there.
            QFile::remove(path);
            throw;
        }
        return path;
    }
}

void requireSizeAtMost(const QString& path, qint64 limit)
{
    // The size of a missing file is 0, so it passes here; its absence has to be found elsewhere.
    if (QFileInfo(path).size() > limit)
        throw Error(QString("Soubor %1 je příliš velký.").arg(shortened(path)));
}

void requireRegularFile(const QString& path)
{
    const QFileInfo file(path);
    // exists() follows a link, so a broken one must be tested first or it would be reported as a
    // missing file.
    if (file.isSymLink() && !file.exists())
        throw Error(QString("Soubor %1 je odkaz, který nevede k žádnému souboru.").arg(shortened(path)));
    if (!file.exists())
        throw Error(QString("Soubor %1 neexistuje.").arg(shortened(path)));
    if (!file.isFile())
        throw Error(QString("%1 není obyčejný soubor, nelze jej číst.").arg(shortened(path)));
}

std::optional<QString> findFile(const QString& folder, const QString& name)
{
    const QDir directory(folder);
    // The name as given is tried first, so an exact match wins over one that differs in case. It
    // does not come from the listing, hence the test that it exists.
    for (const QString& entry : QStringList(name) + directory.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && directory.exists(entry))
            return directory.filePath(entry);
    return std::nullopt;
}

QString linkOutsideFolder(const QString& name, const QString& target)
{
    return QString("Soubor %1 je odkaz na soubor %2 mimo složku importu, proto jej import přeskočil. Zůstává ve "
                   "složce importu.")
        .arg(name, shortened(target));
}

std::optional<QString> targetOutside(const QString& path, const QString& folder)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    // The canonical path is empty where nothing exists at the end of the link.
    if (target.isEmpty())
        return std::nullopt;
    QString within = QFileInfo(folder).canonicalFilePath();
    // Without the slash, "/import-old/a" would pass for a file within "/import".
    if (!within.endsWith('/'))
        within += '/';
    if (target.startsWith(within))
        return std::nullopt;
    return QDir::toNativeSeparators(target);
}

QStringList namesNotInText(const QString& folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    // Read by the system's own listing, since that of the library drops them; on Windows every name is of text.
    const QByteArray path = QFile::encodeName(folder);
    DIR* listing = opendir(path.constData());
    // A folder that cannot be listed gives no names rather than an Error.
    if (!listing)
        return names;
    while (const dirent* entry = readdir(listing)) {
        const QByteArray name(entry->d_name);
        const QString shown = QString::fromUtf8(name);
        struct stat status {};
        // Decoding replaces invalid bytes, so only a valid name comes back the same when encoded
        // again. stat follows links, so a link to a folder is left out too; an entry whose stat
        // fails is still named.
        if (shown.toUtf8() == name || (stat((path + '/' + name).constData(), &status) == 0 && S_ISDIR(status.st_mode)))
            continue;
        names << shown;
    }
    closedir(listing);
#else
    Q_UNUSED(folder);
#endif
    return names;
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Error(QString("Složku %1 nelze vytvořit.").arg(shortened(path)));
}

} // namespace kolt

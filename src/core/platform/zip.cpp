/*
 * Packs files into a ZIP archive in memory and unpacks one again, with libzip working over memory
 * buffers. Packing adds the entries to an archive opened over an empty buffer; closing the archive
 * writes that buffer, which is then read out. Unpacking checks each stored name before it reads
 * the entry against the size limits. Extraction unpacks the whole archive before it writes the
 * first file to disk.
 */
#include "platform/zip.h"

#include "base/error.h"
#include "base/text.h"
#include "platform/owned.h"

#include <QDir>

#include <zip.h>

namespace kolt {

namespace {

using Archive = Owned<zip_t, zip_discard>;
using Source = Owned<zip_source_t, zip_source_free>;

void requireReadable(bool readable)
{
    if (!readable)
        throw Error("Archiv ZIP je poškozený nebo jej nelze přečíst.");
}

void requireWritten(bool written)
{
    if (!written)
        throw Error("Archiv ZIP se nepodařilo vytvořit.");
}

// The source only borrows the bytes: the zero tells libzip not to free them, so they must outlive
// the source and the archive reading from it.
Source sourceOf(const QByteArray& bytes)
{
    return Source(zip_source_buffer_create(bytes.constData(), bytes.size(), 0, nullptr));
}

/// The archive takes a share of the source, which stays the caller's too.
Archive openArchive(const Source& source, int flags)
{
    Archive archive(zip_open_from_source(source.get(), flags, nullptr));
    // A failed open takes no share, so keeping one then would leave the source unfreed.
    if (archive)
        zip_source_keep(source.get());
    return archive;
}

QString safeName(const char* stored)
{
    requireReadable(stored);
    const QString name = QString::fromUtf8(stored).replace('\\', '/');
    // ".." is refused only as a whole component: "a/../b" fails, "a..b" passes. Backslashes are
    // already slashes here, so "..\b" fails too.
    if (name.isEmpty() || name.startsWith('/') || name.contains(':') || name.split('/').contains(".."))
        throw Error(QString("Archiv ZIP obsahuje nepřípustnou cestu „%1“.").arg(shortened(name)));
    return name;
}

/// The entry read piece by piece, so that no more than a piece beyond the limits is ever held.
QByteArray readEntry(zip_t* archive, zip_int64_t index, const QString& name, qint64 limit, qint64 entryLimit)
{
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, index, 0));
    requireReadable(file != nullptr);
    QByteArray bytes;
    char piece[16 * 1024];
    // zip_fread gives 0 at the end of the entry and a negative number on failure, which enters the
    // loop and is refused there.
    while (const zip_int64_t count = zip_fread(file.get(), piece, sizeof piece)) {
        requireReadable(count > 0);
        bytes.append(piece, count);
        if (bytes.size() > entryLimit)
            throw Error(QString("Soubor „%1“ v archivu ZIP je větší než %2 MB, takový nelze načíst.")
                            .arg(shortened(name))
                            .arg(entryLimit / megabyte));
        if (bytes.size() > limit)
            throw Error("Obsah archivu ZIP je příliš velký.");
    }
    return bytes;
}

QByteArray contentOf(const Source& source)
{
    zip_stat_t facts;
    requireWritten(zip_source_stat(source.get(), &facts) == 0 && zip_source_open(source.get()) == 0);
    QByteArray bytes(static_cast<qsizetype>(facts.size), 0);
    requireWritten(zip_source_read(source.get(), bytes.data(), facts.size) == bytes.size());
    return bytes;
}

} // namespace

QByteArray packZip(const std::vector<ZipEntry>& entries)
{
    const Source target(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    Archive archive = openArchive(target, ZIP_TRUNCATE);
    requireWritten(archive && !entries.empty());
    for (const ZipEntry& entry : entries) {
        Source content = sourceOf(entry.bytes);
        requireWritten(zip_file_add(archive.get(), qUtf8Printable(entry.name), content.get(), ZIP_FL_ENC_UTF_8) >= 0);
        content.release(); // now the archive's
    }
    // The entries' bytes are read only during closing. When it fails, the archive is still owned
    // here and gets discarded.
    requireWritten(zip_close(archive.get()) == 0);
    archive.release(); // closing has freed it
    return contentOf(target);
}

std::vector<ZipEntry> unpackZip(const QByteArray& archive, qint64 limit, qint64 entryLimit)
{
    const Source source = sourceOf(archive);
    const Archive opened = openArchive(source, ZIP_RDONLY);
    // libzip can open zero bytes as an archive without entries, so empty input is refused
    // separately.
    requireReadable(opened && !archive.isEmpty());

    std::vector<ZipEntry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(opened.get(), 0); ++index) {
        const QString name = safeName(zip_get_name(opened.get(), index, 0));
        if (name.endsWith('/'))
            continue;
        entries.push_back({name, readEntry(opened.get(), index, name, limit, entryLimit)});
        // The files share one total: with a limit of 100, a first file of 60 bytes leaves 40, so a
        // second of 50 throws.
        limit -= entries.back().bytes.size();
    }
    return entries;
}

QStringList extractZip(const QByteArray& archive, const QString& folder, qint64 limit, qint64 entryLimit)
{
    QStringList paths;
    for (const ZipEntry& entry : unpackZip(archive, limit, entryLimit)) {
        const QString path = QDir(folder).filePath(entry.name);
        try {
            makeFolder(QFileInfo(path).path());
            writeFile(path, entry.bytes);
        } catch (const Error& error) {
            throw Error(QString("Soubor „%1“ z archivu ZIP nelze uložit.").arg(shortened(entry.name)),
                        error.details().isEmpty() ? error.text() : error.details());
        }
        paths << path;
    }
    return paths;
}

} // namespace kolt

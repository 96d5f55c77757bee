#include "support/written_files.h"

#include "base/error.h"
#include "platform/zip.h"

#include <QProcess>

namespace kolt {

namespace {

QByteArray pdfText(const QString& path)
{
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    if (!reader.waitForFinished() || reader.exitCode() != 0)
        throw Error("pdftotext cannot read " + path);
    return reader.readAllStandardOutput();
}

QByteArray firstSheet(const QString& path)
{
    for (const ZipEntry& entry : unpackZip(readFile(path)))
        if (entry.name == "xl/worksheets/sheet1.xml")
            return entry.bytes;
    throw Error(path + " has no sheet");
}

} // namespace

QString textOfFile(const QString& path)
{
    const QByteArray bytes = path.endsWith(".pdf")    ? pdfText(path)
                             : path.endsWith(".xlsx") ? firstSheet(path)
                                                      : readFile(path);
    return QString::fromUtf8(bytes).replace(QRegularExpression("[ \\x{a0}]+"), " ");
}

} // namespace kolt

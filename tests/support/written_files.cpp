/*
 * Reduces a written file to plain text that tests can compare, choosing the way to read it by the
 * ending of its name.
 */
#include "support/written_files.h"

#include "base/error.h"
#include "platform/zip.h"
#include "support/tools.h"

namespace kolt {

namespace {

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
    const QByteArray bytes = path.endsWith(".pdf")    ? runTool("pdftotext", {"-layout", path, "-"})
                             : path.endsWith(".xlsx") ? firstSheet(path)
                                                      : readFile(path);
    // The no-break space counts as a blank too, while line breaks and form feeds stay.
    return QString::fromUtf8(bytes).replace(QRegularExpression("[ \\x{a0}]+"), " ");
}

} // namespace kolt

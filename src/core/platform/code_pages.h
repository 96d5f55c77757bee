#pragma once

#include <QByteArray>
#include <QString>

namespace kolt {

/// The one-byte encodings of Czech files.
enum class CodePage { Windows1250 = 1250, Dos852 = 852 };

QString fromCodePage(QByteArrayView bytes, CodePage page);
/// The text of a file that ought to be in the code page but may have been saved as UTF-8, with or without its mark.
/// Throws Error, naming the encoding, for a file in UTF-16.
QString fromCodePageOrUtf8(QByteArrayView bytes, CodePage page);
/// One byte for each QChar, so columns keep their widths; what the code page lacks becomes "?".
QByteArray toCodePage(QStringView text, CodePage page);

} // namespace kolt

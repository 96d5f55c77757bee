#pragma once

#include <QByteArray>
#include <QString>

namespace kolt {

/// The one-byte encodings of Czech files.
enum class CodePage { Windows1250 = 1250, Dos852 = 852 };

QString fromCodePage(QByteArrayView bytes, CodePage page);
/// One byte for each QChar, so columns keep their widths; what the code page lacks becomes "?".
QByteArray toCodePage(QStringView text, CodePage page);

} // namespace kolt

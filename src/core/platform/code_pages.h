#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kolt {

/// The one-byte encodings of Czech files, and those that tables of other countries' systems are marked with.
enum class CodePage { Windows1250 = 1250, Dos852 = 852, Windows1252 = 1252, Dos437 = 437 };

QString fromCodePage(QByteArrayView bytes, CodePage page);
/// The first of the bytes that stands for no character in the code page (0x81 in 1250); none where each does.
std::optional<uchar> undefinedByte(QByteArrayView bytes, CodePage page);
/// The text of a file that ought to be in the code page but may have been saved as UTF-8, with or without its mark.
/// Throws Error, naming the encoding, for a file in UTF-16.
QString fromCodePageOrUtf8(QByteArrayView bytes, CodePage page);
/// The first character of the text that the code page has no byte for, as a text (a letter beyond the sixteen bits
/// is two QChars); none where it has one for each.
std::optional<QString> characterOutside(QStringView text, CodePage page);
/// One byte for each QChar, so columns keep their widths; what the code page lacks becomes "?".
QByteArray toCodePage(QStringView text, CodePage page);

} // namespace kolt

#include "platform/code_pages.h"

#include "base/error.h"

#include <QStringDecoder>

#include <numeric>

namespace kolt {

namespace {

constexpr int asciiSize = 128;

/// A byte that stands for no character is decoded as a control character of the upper half, or as the replacement
/// character; the characters of these code pages are never either.
bool isUndefined(QChar character)
{
    return character == QChar::ReplacementCharacter || (character.unicode() >= 0x80 && character.unicode() < 0xa0);
}

QString decodeUpperHalf(const char* encoding)
{
    QByteArray bytes(asciiSize, 0);
    std::iota(bytes.begin(), bytes.end(), asciiSize);
    QString characters = QStringDecoder(encoding)(bytes);
    KOLT_ASSERT(characters.size() == asciiSize);
    return characters;
}

QString decodeDos852()
{
    // The converter lacks the not sign, which code page 852 keeps at 0xAA.
    QString characters = decodeUpperHalf("IBM852");
    characters[0xaa - asciiSize] = QChar(0xac);
    return characters;
}

/// The characters of the bytes 128 to 255. A table spares opening a converter for each field of a large file.
const QString& upperHalf(CodePage page)
{
    static const QString windows = decodeUpperHalf("windows-1250");
    static const QString dos = decodeDos852();
    static const QString western = decodeUpperHalf("windows-1252");
    static const QString american = decodeUpperHalf("IBM437");
    switch (page) {
    case CodePage::Dos852:
        return dos;
    case CodePage::Windows1252:
        return western;
    case CodePage::Dos437:
        return american;
    case CodePage::Windows1250:
        break;
    }
    return windows;
}

} // namespace

QString fromCodePage(QByteArrayView bytes, CodePage page)
{
    const QString& upper = upperHalf(page);
    QString text;
    text.reserve(bytes.size());
    for (const uchar byte : bytes)
        text += byte < asciiSize ? QChar(byte) : upper[byte - asciiSize];
    return text;
}

std::optional<uchar> undefinedByte(QByteArrayView bytes, CodePage page)
{
    const QString& upper = upperHalf(page);
    for (const uchar byte : bytes)
        if (byte >= asciiSize && isUndefined(upper[byte - asciiSize]))
            return byte;
    return std::nullopt;
}

QString fromCodePageOrUtf8(QByteArrayView bytes, CodePage page)
{
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff"))
        throw Error("Soubor je v kódování UTF-16. Uložte jej v kódování Windows-1250 nebo UTF-8.");
    // Czech text in a code page is almost never valid UTF-8, while UTF-8 with a letter beyond ASCII never passes as
    // one.
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return fromCodePage(bytes, page);
}

std::optional<QString> characterOutside(QStringView text, CodePage page)
{
    const QString& upper = upperHalf(page);
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character.unicode() < asciiSize || (upper.contains(character) && !isUndefined(character)))
            continue;
        const bool pair = character.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        return text.mid(at, pair ? 2 : 1).toString();
    }
    return std::nullopt;
}

QByteArray toCodePage(QStringView text, CodePage page)
{
    const QString& upper = upperHalf(page);
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        if (character.unicode() < asciiSize)
            bytes += character.toLatin1();
        else if (const qsizetype index = upper.indexOf(character); index >= 0 && !isUndefined(character))
            bytes += static_cast<char>(asciiSize + index);
        else
            bytes += '?';
    }
    return bytes;
}

} // namespace kolt

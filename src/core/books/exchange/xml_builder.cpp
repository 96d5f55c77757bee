/*
 * Writes nested elements into one Unicode string and encodes it only at the end. Each element
 * passes through group(), whose callback writes the children between the start and end tags, so
 * the order of calls is the order in the file. toFile() then puts the declaration in front.
 */
#include "books/exchange/xml_builder.h"

#include "platform/code_pages.h"

namespace kolt {
namespace {

QString withoutControlCharacters(QString text)
{
    text.removeIf([](QChar letter) {
        const bool isLayout = letter == '\t' || letter == '\n' || letter == '\r';
        return letter.isNonCharacter() || (letter.category() == QChar::Other_Control && !isLayout);
    });
    return text;
}

bool isInCodePage(char32_t letter)
{
    // Bytes that decode to the replacement character are dropped, so U+FFFD itself becomes a
    // reference.
    static const QString upperHalf = [] {
        QByteArray bytes;
        for (int byte = 0x80; byte <= 0xff; ++byte)
            bytes += static_cast<char>(byte);
        return fromCodePage(bytes, CodePage::Windows1250).remove(QChar::ReplacementCharacter);
    }();
    // The range check comes first because a QChar holds only 16 bits.
    return letter < 0x80 || (letter <= 0xffff && upperHalf.contains(QChar(letter)));
}

} // namespace

void XmlBuilder::group(const QString& name, const Attributes& attributes, const Content& content)
{
    m_writer.writeStartElement(name);
    for (const auto& [attribute, value] : attributes)
        m_writer.writeAttribute(attribute, withoutControlCharacters(value).trimmed());
    content();
    m_writer.writeEndElement();
}

void XmlBuilder::element(const QString& name, const QString& text, const Attributes& attributes)
{
    verbatim(name, text.trimmed(), attributes);
}

void XmlBuilder::element(const QString& name, const Decimal& number, const Attributes& attributes)
{
    verbatim(name, number.toString(), attributes);
}

void XmlBuilder::verbatim(const QString& name, const QString& text, const Attributes& attributes)
{
    group(name, attributes, [&] {
        // Without a write for empty text, the writer closes the element as a single empty tag.
        if (!text.isEmpty())
            m_writer.writeCharacters(withoutControlCharacters(text));
    });
}

QByteArray XmlBuilder::toFile(Declaration declaration) const
{
    QString file = QString("<?xml version=\"1.0\" encoding=\"Windows-1250\"%1?>\r\n")
                       .arg(declaration == Declaration::Standalone ? " standalone=\"yes\"" : "");
    // Takes whole code points, so a surrogate pair gives one reference: U+1F600 becomes &#128512;.
    // The writer has already escaped the text, so this ampersand stays as it is.
    for (const uint letter : m_text.toUcs4()) {
        if (isInCodePage(letter))
            file += QChar(letter);
        else
            file += QString("&#%1;").arg(letter);
    }
    return toCodePage(file, CodePage::Windows1250);
}

} // namespace kolt

/*
 * Builds the text of an e-mail message in MIME form, to be sent or to be opened as a draft. Both
 * ways share one core, which checks the addresses, wraps text and HTML as alternatives, and adds
 * the attachments beside them. Each part is a byte string that starts with its own headers, which
 * is why parts can be nested or stand alone.
 */
#include "platform/mail.h"

#include "base/error.h"
#include "base/text.h"
#include "platform/files.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

namespace kolt {

namespace {

// Gives 32 hexadecimal digits without braces or hyphens, which fit unquoted into a boundary and a
// Message-ID.
QByteArray uniqueWord()
{
    return QUuid::createUuid().toByteArray(QUuid::Id128);
}

/// Addresses come from imported data; a line break in one would start a header or an SMTP command of its own.
void checkAddresses(const Mail& mail)
{
    // The end is \z because $ would also match before a final line break and let it through.
    static const QRegularExpression shape(R"(\A[\w.!#$%&'*+/=?^`{|}~-]+@[\w.-]+\z)");
    QStringList addresses = mail.to + mail.cc + mail.bcc;
    // A message without a sender is let through, and its From header is then left out.
    if (!mail.from.isEmpty())
        addresses << mail.from;
    for (const QString& address : addresses) {
        if (!shape.match(address).hasMatch())
            throw Error(QString("E-mailová adresa „%1“ nemá správný tvar.").arg(address));
    }
}

// An empty value gives no header at all, so a message without copies has no Cc line.
QByteArray header(const QByteArray& name, const QByteArray& value)
{
    return value.isEmpty() ? QByteArray() : name + ": " + value + "\r\n";
}

QByteArray addressHeader(const QByteArray& name, const QStringList& addresses)
{
    return header(name, addresses.join(",\r\n ").toUtf8());
}

/// RFC 2047: short words, each of whole characters.
QByteArray encodedWords(const QString& text)
{
    // Ten characters take at most 40 bytes in UTF-8, thus 56 in base64 and 68 with the 12 of the
    // frame, under the limit of 75 for an encoded word.
    constexpr qsizetype charactersInWord = 10;
    // Counting in UCS-4 keeps a surrogate pair, such as an emoji, from being split between words.
    // Simplifying also takes line breaks out of the subject.
    const QList<uint> characters = text.simplified().toUcs4();
    const std::u32string all(characters.begin(), characters.end());
    QByteArrayList words;
    for (size_t start = 0; start < all.size(); start += charactersInWord)
        words << "=?UTF-8?B?" + QString::fromStdU32String(all.substr(start, charactersInWord)).toUtf8().toBase64() +
                     "?=";
    return words.join("\r\n ");
}

QByteArray base64Part(const QByteArray& headers, const QByteArray& content)
{
    // Makes lines of 76 characters, the most MIME allows. As a multiple of three, it leaves
    // padding only at the end of the content.
    constexpr qsizetype bytesInLine = 57;
    QByteArray part = headers + header("Content-Transfer-Encoding", "base64") + "\r\n";
    for (qsizetype start = 0; start < content.size(); start += bytesInLine)
        part += content.mid(start, bytesInLine).toBase64() + "\r\n";
    return part;
}

QByteArray textPart(const QByteArray& subtype, QString text)
{
    // The pair comes first, or "\r\n" would count as two line ends and double the line.
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    return base64Part(header("Content-Type", "text/" + subtype + "; charset=UTF-8"),
                      text.replace(lineEnd, "\r\n").toUtf8());
}

QByteArray attachmentPart(const Attachment& attachment)
{
    // Judged by the name alone, since the content is in memory and there may be no such file.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(attachment.name, QMimeDatabase::MatchExtension);
    const QByteArray fileName = "filename*=UTF-8''" + attachment.name.toUtf8().toPercentEncoding();
    return base64Part(header("Content-Type", type.name().toUtf8()) +
                          header("Content-Disposition", "attachment;\r\n " + fileName),
                      attachment.bytes);
}

QByteArray multipart(const QByteArray& subtype, const QByteArrayList& parts)
{
    // A lone part needs no wrapper: plain text without attachments becomes a simple text/plain
    // message.
    if (parts.size() == 1)
        return parts.first();
    const QByteArray boundary = uniqueWord();
    QByteArray whole = header("Content-Type", "multipart/" + subtype + ";\r\n boundary=" + boundary);
    // The line break before the first boundary also closes the headers above with an empty line.
    for (const QByteArray& part : parts)
        whole += "\r\n--" + boundary + "\r\n" + part;
    return whole + "\r\n--" + boundary + "--\r\n";
}

QByteArray mime(const Mail& mail)
{
    checkAddresses(mail);
    QByteArrayList bodies;
    // An empty message still gets a text part, so there is at least one body for multipart() to
    // return.
    if (!mail.text.isEmpty() || mail.html.isEmpty())
        bodies << textPart("plain", mail.text);
    // HTML goes last, because clients show the last alternative they can display.
    if (!mail.html.isEmpty())
        bodies << textPart("html", mail.html);

    QByteArrayList parts{multipart("alternative", bodies)};
    for (const Attachment& attachment : mail.attachments)
        parts << attachmentPart(attachment);

    return addressHeader("From", {mail.from}) + addressHeader("To", mail.to) + addressHeader("Cc", mail.cc) +
           header("Subject", encodedWords(mail.subject)) + header("MIME-Version", "1.0") + multipart("mixed", parts);
}

} // namespace

Attachment Attachment::fromFile(const QString& path)
{
    return {QFileInfo(path).fileName(), readFile(path)};
}

QStringList mailAddresses(const QString& list)
{
    QStringList addresses = splitList(QString(list).replace(';', ','));
    addresses.removeAll(QString());
    return addresses;
}

QByteArray mimeToSend(const Mail& mail, const QDateTime& now)
{
    // The blind copies are checked in mime() but not written, so whoever sends the message must
    // pass them to the server separately.
    return header("Date", now.toString(Qt::RFC2822Date).toUtf8()) +
           header("Message-ID", "<" + uniqueWord() + "@" + mail.from.section('@', 1).toUtf8() + ">") + mime(mail);
}

QByteArray mimeDraft(const Mail& mail)
{
    // X-Unsent asks the mail client to open the file for editing. Here the blind copies are
    // written out, or the user's draft would lose them.
    return header("X-Unsent", "1") + addressHeader("Bcc", mail.bcc) + mime(mail);
}

} // namespace kolt

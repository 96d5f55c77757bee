/*
 * Turns the HTTP answers of queried services into JSON or XML that callers can read, or throws
 * Error. JSON goes through jsonOf and then jsonText or keptJsonText, SOAP through soapContentOf.
 * An answer of the wrong shape ends in unreadableAnswer rather than pass for a missing value.
 */
#include "platform/answers.h"

#include "base/reading.h"
#include "base/text.h"

#include <QJsonDocument>

namespace kolt {

namespace {

/// A null element for what is not XML, such as the error page of a proxy.
XmlElement soapBodyOf(const HttpAnswer& answer)
{
    try {
        return readXml(answer.body).child("Body");
    } catch (const Error&) {
        return {};
    }
}

} // namespace

void unreadableAnswer()
{
    throw Error("Dotaz se nezdařil: odpověď služby nelze přečíst.");
}

void answerAboutAnother(const QString& service, const QString& asked, const QString& answered)
{
    throw Error(QString("Dotaz se nezdařil: odpověď %1 je o %2, ne o %3.")
                    .arg(service, shortened(answered.isEmpty() ? "neuvedeném subjektu" : answered), asked));
}

QJsonObject jsonOf(const HttpAnswer& answer)
{
    const QJsonDocument document = QJsonDocument::fromJson(answer.successfulBody());
    if (!document.isObject())
        unreadableAnswer();
    return document.object();
}

QString jsonText(const QJsonValue& value)
{
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString())
        unreadableAnswer();
    return value.toString();
}

QString keptJsonText(const QJsonValue& owner, const QString& member, const QString& service, bool inLines)
{
    // Splitting first keeps the line ends themselves out of the check for control characters.
    QStringList lines = inLines ? jsonText(owner[member]).split('\n') : QStringList{jsonText(owner[member])};
    try {
        const ReadPlace place{"Dotaz se nezdařil: odpověď " + service, member};
        for (QString& line : lines) {
            line = line.trimmed();
            refuseControlCharacters(line, false, place);
            refuseDirectionMarks(line, place);
        }
    } catch (const Refusal& refusal) {
        throw Error(refusal.text());
    }
    // Empty lines at either end go too, while one between two lines stays.
    return lines.join('\n').trimmed();
}

XmlElement soapContentOf(const HttpAnswer& answer, const QString& expected)
{
    const XmlElement body = soapBodyOf(answer);
    if (!body.child("Fault").isNull())
        throw Error("Služba ohlásila chybu: " + readableText(body.textOf("Fault/faultstring")));
    // Called only for its check of success. The fault is looked for first, since SOAP services
    // send it with HTTP status 500 and its text would be lost.
    answer.successfulBody();
    if (body.child(expected).isNull())
        unreadableAnswer();
    return body.child(expected);
}

} // namespace kolt

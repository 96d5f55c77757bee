#include "platform/registers/ares.h"

#include "base/ico.h"
#include "base/text.h"
#include "platform/answers.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace kolt {

namespace {

QString resourceOf(AresSource source)
{
    switch (source) {
    case AresSource::Statistical:
        return "ekonomicke-subjekty-res";
    case AresSource::Trades:
        return "ekonomicke-subjekty-rzp";
    default:
        return "ekonomicke-subjekty";
    }
}

/// A text of the answer; a value of another type means that the answer is not the register's.
QString textOf(const QJsonValue& owner, const QString& member)
{
    return keptJsonText(owner, member, "registru ARES");
}

/// A code or a number of the answer, which the register gives as a whole number of at most `digits` digits.
QString numberOf(const QJsonValue& value, int digits)
{
    if (value.isUndefined() || value.isNull())
        return {};
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number != std::floor(number) || number >= std::pow(10.0, digits))
        unreadableAnswer();
    return QString::number(static_cast<qint64>(number));
}

/// A postcode written out, as for an address abroad; a longer text is no postcode.
QString postcodeTextOf(const QJsonValue& seat)
{
    constexpr int longestPostcode = 10;
    const QString text = textOf(seat, "pscTxt");
    if (text.size() > longestPostcode)
        unreadableAnswer();
    return text;
}

/// A single register may hold several records of one subject.
QJsonObject primaryRecord(const QJsonArray& records)
{
    for (const QJsonValue& record : records) {
        if (record["primarniZaznam"].toBool())
            return record.toObject();
    }
    return records.at(0).toObject();
}

/// A part of the answer that is an object when it is there.
QJsonValue objectOf(const QJsonValue& value)
{
    if (!value.isUndefined() && !value.isNull() && !value.isObject())
        unreadableAnswer();
    return value;
}

AresSubject toSubject(const QJsonObject& record)
{
    const QJsonValue seat = objectOf(record["sidlo"]);
    const QJsonValue registrations = objectOf(record["seznamRegistraci"]);
    const bool inGroup = !textOf(record, "dicSkDph").isEmpty() || registrations["stavZdrojeSkDph"] == "AKTIVNI";
    // A Czech postcode has five digits, and none begins with a nought.
    QString postcode = numberOf(seat["psc"], 5);
    if (!postcode.isEmpty() && postcode.size() != 5)
        unreadableAnswer();
    if (postcode.size() == 5)
        postcode.insert(3, ' ');
    return {.lcJmenoFirmy = textOf(record, "obchodniJmeno"),
            .lcDIC = textOf(record, "dic"),
            .llPlatceDph = inGroup || registrations["stavZdrojeDph"] == "AKTIVNI",
            .llskdic = inGroup,
            .lcTextovaAdresa = textOf(seat, "textovaAdresa"),
            .nu = textOf(seat, "nazevUlice"),
            .cd = numberOf(seat["cisloDomovni"], 6),
            .co = numberOf(seat["cisloOrientacni"], 6) + textOf(seat, "cisloOrientacniPismeno"),
            .lcNazevObce = textOf(seat, "nazevObce"),
            .lcKodObce = numberOf(seat["kodObce"], 6),
            .lcNazevKraje = textOf(seat, "nazevKraje"),
            .nco = textOf(seat, "nazevCastiObce"),
            .lcPsc = postcode.isEmpty() ? postcodeTextOf(seat) : postcode,
            .lcKodStatu = textOf(seat, "kodStatu"),
            .lcNazevStatu = textOf(seat, "nazevStatu")};
}

} // namespace

std::optional<AresSubject> get_aresinfo(const QString& address, const QString& ico, AresSource source)
{
    HttpRequest request{withPath(address, {resourceOf(source), requireIco(ico)})};
    request.sizeLimit = megabyte; // a subject's records take some kilobytes
    const HttpAnswer answer = httpExchange(request);

    // A bare 404 may come from a wrong address, so only the register's own code means "not found".
    const QJsonDocument failure = QJsonDocument::fromJson(answer.body);
    if (failure["kod"] == "NENALEZENO")
        return std::nullopt;
    if (failure["kod"].isString())
        throw Error("ARES dotaz nevyřídil: " + readableText(jsonText(failure["popis"]).replace('|', '\n')));

    const QJsonObject json = jsonOf(answer);
    const QJsonObject record = json.contains("zaznamy") ? primaryRecord(json["zaznamy"].toArray()) : json;
    const QString asked = fullIco(ico);
    if (const QString answered = textOf(record, "ico"); fullIco(answered) != asked)
        answerAboutAnother("registru ARES", "IČO " + asked, answered.isEmpty() ? QString() : "IČO " + answered);
    const AresSubject subject = toSubject(record);
    if (subject.lcJmenoFirmy.isEmpty())
        unreadableAnswer();
    return subject;
}

} // namespace kolt

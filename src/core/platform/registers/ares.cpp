#include "platform/registers/ares.h"

#include "base/ico.h"
#include "platform/answers.h"

#include <QJsonArray>
#include <QJsonDocument>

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

QString textOf(const QJsonValue& value)
{
    return value.isDouble() ? QString::number(value.toInteger()) : value.toString().trimmed();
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

AresSubject toSubject(const QJsonObject& record)
{
    const QJsonValue seat = record["sidlo"];
    const QJsonValue registrations = record["seznamRegistraci"];
    const bool inGroup = !textOf(record["dicSkDph"]).isEmpty() || registrations["stavZdrojeSkDph"] == "AKTIVNI";
    QString postcode = textOf(seat["psc"]);
    if (postcode.size() == 5)
        postcode.insert(3, ' ');
    return {.lcJmenoFirmy = textOf(record["obchodniJmeno"]),
            .lcDIC = textOf(record["dic"]),
            .llPlatceDph = inGroup || registrations["stavZdrojeDph"] == "AKTIVNI",
            .llskdic = inGroup,
            .lcTextovaAdresa = textOf(seat["textovaAdresa"]),
            .nu = textOf(seat["nazevUlice"]),
            .cd = textOf(seat["cisloDomovni"]),
            .co = textOf(seat["cisloOrientacni"]) + textOf(seat["cisloOrientacniPismeno"]),
            .lcNazevObce = textOf(seat["nazevObce"]),
            .lcKodObce = textOf(seat["kodObce"]),
            .lcNazevKraje = textOf(seat["nazevKraje"]),
            .nco = textOf(seat["nazevCastiObce"]),
            .lcPsc = postcode.isEmpty() ? textOf(seat["pscTxt"]) : postcode,
            .lcKodStatu = textOf(seat["kodStatu"]),
            .lcNazevStatu = textOf(seat["nazevStatu"])};
}

} // namespace

std::optional<AresSubject> get_aresinfo(const QString& address, const QString& ico, AresSource source)
{
    const HttpAnswer answer = httpExchange({withPath(address, {resourceOf(source), requireIco(ico)})});

    // A bare 404 may come from a wrong address, so only the register's own code means "not found".
    const QJsonDocument failure = QJsonDocument::fromJson(answer.body);
    if (failure["kod"] == "NENALEZENO")
        return std::nullopt;
    if (failure["kod"].isString())
        throw Error("ARES dotaz nevyřídil: " + textOf(failure["popis"]).replace('|', '\n'));

    const QJsonObject json = jsonOf(answer);
    const AresSubject subject = toSubject(json.contains("zaznamy") ? primaryRecord(json["zaznamy"].toArray()) : json);
    if (subject.lcJmenoFirmy.isEmpty())
        unreadableAnswer();
    return subject;
}

} // namespace kolt

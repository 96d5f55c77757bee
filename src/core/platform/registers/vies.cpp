#include "platform/registers/vies.h"

#include "base/text.h"
#include "platform/answers.h"

#include <QRegularExpression>

namespace kolt {

namespace {

/// A text of the answer in its lines, which tell the parts of an address and which a name may have too.
QString linesOf(const QJsonObject& answer, const QString& member)
{
    return keptJsonText(answer, member, "služby VIES", true);
}

/// Letters and digits only, in capitals.
QString comparable(QString number)
{
    return number.toUpper().remove(QRegularExpression("[^A-Z0-9]"));
}

/// The answer names the number that it is about where it names one, with or without its country.
void requireAsked(const QJsonObject& answer, const QString& asked)
{
    const QString country = asked.left(2).toUpper();
    const QString digits = comparable(asked.mid(2));
    const QString answeredCountry = jsonText(answer["countryCode"]).toUpper();
    const QString answeredNumber = comparable(jsonText(answer["vatNumber"]));
    const bool sameCountry = answeredCountry.isEmpty() || answeredCountry == country;
    const bool sameNumber = answeredNumber.isEmpty() || answeredNumber == digits || answeredNumber == country + digits;
    if (!sameCountry || !sameNumber)
        answerAboutAnother("služby VIES", "DIČ " + country + digits,
                           "DIČ " + (answeredCountry.isEmpty() ? country : answeredCountry) +
                               (!answeredCountry.isEmpty() && answeredNumber.startsWith(answeredCountry)
                                    ? answeredNumber.mid(2)
                                    : answeredNumber));
}

} // namespace

std::optional<ViesTrader> askVies(const QString& address, const QString& vatNumber)
{
    const QString number = vatNumber.trimmed();
    HttpRequest request{
        withPath(address, {"taxation_customs", "vies", "rest-api", "ms", number.left(2), "vat", number.mid(2)})};
    request.sizeLimit = megabyte; // one trader's name and address
    const QJsonObject answer = jsonOf(httpExchange(request));
    if (!answer["isValid"].isBool())
        unreadableAnswer();
    requireAsked(answer, number);
    if (answer["isValid"].toBool())
        return ViesTrader{linesOf(answer, "name"), linesOf(answer, "address")};

    // The service also says "not valid" when it could not ask the member state.
    const QString reason = answer["userError"].toString("INVALID");
    if (reason != "INVALID" && reason != "INVALID_INPUT")
        throw Error(QString("Služba VIES nyní nemůže DIČ ověřit (%1).").arg(readableText(reason, 1)));
    return std::nullopt;
}

} // namespace kolt

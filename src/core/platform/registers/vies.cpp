#include "platform/registers/vies.h"

#include "base/text.h"
#include "platform/answers.h"

namespace kolt {

namespace {

/// The address keeps its lines, which tell its parts.
QString linesOf(const QJsonValue& value)
{
    return readableText(jsonText(value), 8, 255);
}

} // namespace

std::optional<ViesTrader> askVies(const QString& address, const QString& vatNumber)
{
    const QString number = vatNumber.trimmed();
    const QJsonObject answer = jsonOf(httpExchange(
        {withPath(address, {"taxation_customs", "vies", "rest-api", "ms", number.left(2), "vat", number.mid(2)})}));
    if (!answer["isValid"].isBool())
        unreadableAnswer();
    if (answer["isValid"].toBool())
        return ViesTrader{readableText(jsonText(answer["name"]).replace('\n', ' '), 1, 255), linesOf(answer["address"])};

    // The service also says "not valid" when it could not ask the member state.
    const QString reason = answer["userError"].toString("INVALID");
    if (reason != "INVALID" && reason != "INVALID_INPUT")
        throw Error(QString("Služba VIES nyní nemůže DIČ ověřit (%1).").arg(readableText(reason, 1)));
    return std::nullopt;
}

} // namespace kolt

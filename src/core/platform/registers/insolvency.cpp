/*
 * Sends one SOAP query about an IČO and reduces the reply to yes or no. The status code decides
 * first, and records count only once each is shown to carry the IČO that was asked for.
 */
#include "platform/registers/insolvency.h"

#include "base/ico.h"
#include "base/text.h"
#include "platform/answers.h"
#include "platform/soap.h"

namespace kolt {

bool hasInsolvencyRecord(const QString& address, const QString& ico)
{
    constexpr auto emptyResult = "WS2";
    const QByteArray envelope = soapEnvelope([&](QXmlStreamWriter& xml) {
        xml.writeStartElement("isir:getIsirWsCuzkDataRequest");
        xml.writeAttribute("xmlns:isir", "http://isirws.cca.cz/types/");
        xml.writeTextElement("ic", requireIco(ico));
        xml.writeTextElement("filtrAktualniRizeni", "T");
    });
    HttpRequest request = soapRequest(address, "", envelope);
    request.sizeLimit = 16 * megabyte; // the proceedings of one subject, some kilobytes each
    const XmlElement answer = soapContentOf(httpExchange(request), "getIsirWsCuzkDataResponse");

    const QString failure = answer.textOf("stav/kodChyby");
    // This one code is a definite no. It has to be tested before the general check below, which
    // would turn it into an Error.
    if (failure == emptyResult)
        return false;
    if (!failure.isEmpty())
        throw Error("Insolvenční rejstřík dotaz nevyřídil: " + readableText(answer.textOf("stav/textChyby")));
    // A reply with neither an error code nor a record does not prove that there is no record, so
    // it fails instead of returning false.
    if (answer.child("data").isNull())
        unreadableAnswer();
    for (const XmlElement* record : answer.all("data"))
        if (const QString answered = record->textOf("ic"); fullIco(answered) != fullIco(ico))
            answerAboutAnother("insolvenčního rejstříku", "IČO " + fullIco(ico),
                               answered.isEmpty() ? QString() : "IČO " + answered);
    return true;
}

} // namespace kolt

/*
 * Builds the two parts of a SOAP 1.1 call: the envelope around a body that the caller writes, and
 * the HTTP request that carries it.
 */
#include "platform/soap.h"

namespace kolt {

QByteArray soapEnvelope(const std::function<void(QXmlStreamWriter&)>& writeBody)
{
    QByteArray envelope;
    QXmlStreamWriter xml(&envelope);
    xml.writeStartDocument();
    xml.writeStartElement("soap:Envelope");
    xml.writeAttribute("xmlns:soap", "http://schemas.xmlsoap.org/soap/envelope/");
    xml.writeStartElement("soap:Body");
    writeBody(xml);
    // Closes Body and Envelope, which are still open here.
    xml.writeEndDocument();
    return envelope;
}

HttpRequest soapRequest(const QString& address, const QByteArray& action, const QByteArray& envelope)
{
    // SOAP 1.1 wants the action in quotes.
    return {address, envelope, {{"Content-Type", "text/xml; charset=UTF-8"}, {"SOAPAction", '"' + action + '"'}}};
}

} // namespace kolt

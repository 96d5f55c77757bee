#pragma once

#include "platform/http.h"

#include <QXmlStreamWriter>

namespace kolt {

/// A SOAP 1.1 envelope around what `writeBody` writes.
QByteArray soapEnvelope(const std::function<void(QXmlStreamWriter&)>& writeBody);

HttpRequest soapRequest(const QString& address, const QByteArray& action, const QByteArray& envelope);

} // namespace kolt

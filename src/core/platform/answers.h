#pragma once

#include "platform/http.h"
#include "platform/xml.h"

#include <QJsonObject>

namespace kolt {

/// Fails a query whose answer says neither yes nor no.
[[noreturn]] void unreadableAnswer();

/// The JSON object of a successful answer.
QJsonObject jsonOf(const HttpAnswer& answer);
/// A text of a JSON answer, empty when it is missing; a value of another type fails the query.
QString jsonText(const QJsonValue& value);

/// Fails a query whose answer is about another subject than the one asked about. The service is named in the
/// genitive, "registru ARES".
[[noreturn]] void answerAboutAnother(const QString& service, const QString& asked, const QString& answered);

/// The element in the body of a SOAP answer, which must be named `expected`. A SOAP fault is an Error.
XmlElement soapContentOf(const HttpAnswer& answer, const QString& expected);

} // namespace kolt

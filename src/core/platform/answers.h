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
/// A text of a JSON answer that the program keeps, without the blanks around it, empty when it is missing; a value of
/// another type fails the query. So does a text with a control character or a mark that overrides the direction of
/// writing, naming the member: it would be kept otherwise than it reads. With `inLines`, line ends part the text's
/// lines, which lose the blanks around them. The service is named in the genitive, "registru ARES".
QString keptJsonText(const QJsonValue& owner, const QString& member, const QString& service, bool inLines = false);

/// Fails a query whose answer is about another subject than the one asked about. The service is named in the
/// genitive, "registru ARES".
[[noreturn]] void answerAboutAnother(const QString& service, const QString& asked, const QString& answered);

/// The element in the body of a SOAP answer, which must be named `expected`. A SOAP fault is an Error.
XmlElement soapContentOf(const HttpAnswer& answer, const QString& expected);

} // namespace kolt

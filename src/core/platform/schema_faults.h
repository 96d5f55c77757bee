#pragma once

#include <QString>

#include <map>

// What an XSD schema finds wrong with a document, told in Czech: the validator's own English never reaches the user.

namespace kolt {

/// The named types of a schema by the patterns that they prescribe; a pattern of two types names neither (empty).
using TypesOfPatterns = std::map<QString, QString>;

/// One fault as the validator words it ("Element '{…}IssueDate': This element is not expected. Expected is
/// ( {…}UUID ).") in Czech ("prvek IssueDate: zde nemá být; na jeho místě se očekává UUID."): the element, and the
/// attribute where it is one, by its name without its namespace, and what is wrong or what was expected. A value that
/// breaks a pattern is told by the type that prescribes it, from `types`, since the validator names the pattern alone,
/// and no regular expression reaches the user.
QString czechSchemaFault(const QString& message, const TypesOfPatterns& types = {});

} // namespace kolt

#pragma once

#include <QString>

// What an XSD schema finds wrong with a document, told in Czech: the validator's own English never reaches the user.

namespace kolt {

/// One fault as the validator words it ("Element '{…}IssueDate': This element is not expected. Expected is
/// ( {…}UUID ).") in Czech ("prvek IssueDate: zde nemá být; na jeho místě se očekává UUID."): the element, and the
/// attribute where it is one, by its name without its namespace, and what is wrong or what was expected.
QString czechSchemaFault(const QString& message);

} // namespace kolt

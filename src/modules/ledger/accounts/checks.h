#pragma once

#include "store/record.h"

#include <QStringList>

namespace kolt {

class Database;

/// The records of the accounts file that repeat the account and centre of an older one, in the order of that key.
Records duplicateAccounts(Database& db);

/// The approved documents whose lines lack a job or a centre that the chart requires: a line of text for each
/// document, account and requirement.
QStringList kontrzakstr(Database& db);

} // namespace kolt

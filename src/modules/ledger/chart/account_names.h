#pragma once

#include "store/database.h"

#include <QHash>

namespace kolt {

/// The name of each account of the chart, or in tax records of each column, by its number.
using AccountNames = QHash<QString, QString>;

AccountNames accountNames(Database& db);

} // namespace kolt

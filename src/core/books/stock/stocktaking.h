#pragma once

#include "base/date.h"

#include <QStringList>
#include <optional>

// The stocktakings that the stock books keep lock what the warehouses held up to their day.

namespace kolt {

class Database;

/// The day of the latest stocktaking of these warehouses that a movement of goods on `day` would fall into; none
/// when the movement lies after every stocktaking of them.
std::optional<Date> lockingStocktaking(Database& db, const QStringList& warehouses, Date day);

/// Refuses a stock document that a stocktaking of one of its warehouses locks, telling the day to move it past.
/// `what` says what was being done.
void requireAfterStocktaking(Database& db, const QStringList& warehouses, Date day, const QString& what);

} // namespace kolt

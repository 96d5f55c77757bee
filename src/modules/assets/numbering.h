#pragma once

#include "store/database.h"

namespace kolt {

/// The inventory number of the newest card, from which a register numbers the next one; empty for an empty register.
inline QString newestNumber(Database& db, const Column<QString>& invent)
{
    const auto newest = db.first(Query(*invent.table()).orderBy(idColumn, Direction::Descending));
    return newest ? (*newest)[invent] : QString();
}

} // namespace kolt

/*
 * Refuses a document dated on or before the latest stocktaking in any of the given warehouses.
 */
#include "books/stock/stocktaking.h"

#include "base/error.h"
#include "schema/stock.h"
#include "store/database.h"

namespace kolt {

std::optional<Date> lockingStocktaking(Database& db, const QStringList& warehouses, Date day)
{
    const Date latest = db.value(maxOf(Sklinv::datum), oneOfTexts(Sklinv::sklad, warehouses)).date();
    // The day itself is locked too: after a stocktaking on 31 March, 31 March is refused and 1
    // April passes. No stocktaking locks nothing.
    if (latest.isEmpty() || day > latest)
        return std::nullopt;
    return latest;
}

void requireAfterStocktaking(Database& db, const QStringList& warehouses, Date day, const QString& what)
{
    if (const auto locked = lockingStocktaking(db, warehouses, day))
        throw Refusal(QString("Doklad nelze uložit do období uzamčeného dokladovou inventurou.\n"
                              "Datum inventury je %1, změňte datum.\n%2")
                          .arg(locked->toCzech(), what));
}

} // namespace kolt

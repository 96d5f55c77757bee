#include "books/stock/reservation.h"

#include "schema/received_orders.h"
#include "store/database.h"

namespace kolt {

int reserveOrderedStock(Database& db, const Record& order, const Records& rows)
{
    int reserved = 0;
    for (const Record& row : rows) {
        const auto card = db.first(Skl1::sklad == order[Obj1::sklad] && Skl1::material == row[Obj1r::material]);
        if (!card || row[Obj1r::material].isEmpty())
            continue;
        db.update(Query(Skl1::id == card->id()), {{Skl1::rezerva, Term(Skl1::rezerva) + row[Obj1r::pocet]}});
        ++reserved;
    }
    return reserved;
}

} // namespace kolt

#include "books/stock/reservation.h"

#include "schema/received_orders.h"
#include "store/database.h"

#include <map>

namespace kolt {

int reserveOrderedStock(Database& db, const Record& order, const Records& rows)
{
    // The cards are raised in the order of their ids, so that two workstations raising the same cards never wait
    // for each other in turn.
    std::map<Id, Decimal> raised;
    int reserved = 0;
    for (const Record& row : rows) {
        if (row[Obj1r::material].isEmpty())
            continue;
        const auto card = db.first(Skl1::sklad == order[Obj1::sklad] && Skl1::material == row[Obj1r::material]);
        if (!card)
            continue;
        raised[card->id()] += row[Obj1r::pocet];
        ++reserved;
    }
    for (const auto& [card, quantity] : raised)
        db.update(Query(Skl1::id == card), {{Skl1::rezerva, Term(Skl1::rezerva) + quantity}});
    return reserved;
}

} // namespace kolt

#include "books/jobs/received_orders.h"

#include "company/codes.h"
#include "schema/partners.h"
#include "schema/received_orders.h"
#include "store/database.h"

namespace kolt {

FieldRefusals receivedOrderRefusals(Database& db, const Record& order)
{
    FieldRefusals refusals;
    if (order[Obj1::doklad].isEmpty())
        refuseIf(refusals, true, Obj1::doklad, "Číslo objednávky nemůže být prázdné!");
    else
        refuseIf(refusals, !Jedin(db, order, Obj1::doklad), Obj1::doklad, "Toto číslo objednávky je již zapsáno!");
    refuseIf(refusals, order[Obj1::datum].isEmpty(), Obj1::datum, "Datum objednávky nemůže být prázdné!");
    refuseIf(refusals, !order[Obj1::icoodb].isEmpty() && !db.exists(Cisico::ico == order[Obj1::icoodb]), Obj1::icoodb,
             "Firma nebyla nalezena v Číselníku organizací!");
    refuseIf(refusals, order[Obj1::sklad].isEmpty(), Obj1::sklad, "Sklad musí být vyplněn!");
    return refusals;
}

} // namespace kolt

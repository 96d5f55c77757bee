/*
 * Supplies look-ups of stock cards, price list items and tax advances, each with a filter on the
 * records offered.
 */
#include "app/pickers/items.h"

#include "books/money/money_direction.h"
#include "schema/advances.h"
#include "schema/stock.h"

namespace kolt {

CodeSource stockCards(const Filter& narrowed)
{
    // The exclusion of withdrawn cards applies whatever the caller passes; `narrowed` can only
    // restrict the choice further.
    return {"SklKarta", Sklkarta::oznaceni, "Vyhledání skladové karty.", !Sklkarta::nenabizet && narrowed};
}

CodeSource priceListItems()
{
    return {"Cenik", Cenik::oznaceni, "Vyhledání položky v Ceníku.", !Cenik::nenabizet};
}

CodeSource receivedTaxAdvances(const QString& ico)
{
    return {"DanZal", Danzal::doklad, "Vyhledání daňové zálohy.",
            Danzal::pv == MoneyDirection::In && Danzal::ico == ico};
}

} // namespace kolt

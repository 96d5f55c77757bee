/*
 * Follows a card's `idmk` to its bill's lines, and each line's mark to a card in the given
 * warehouse.
 */
#include "books/stock/bill_of_materials.h"

#include "schema/stock.h"
#include "store/database.h"

namespace kolt {

std::vector<std::pair<Record, Decimal>> billOfMaterials(Database& db, const Record& card, const QString& warehouse)
{
    std::vector<std::pair<Record, Decimal>> parts;
    // Zero means no bill; the query would otherwise look for lines whose `idsest` is 0.
    if (card[Sklkarta::idmk] == 0)
        return parts;
    for (const Record& line : db.select(Sklkv::idsest == card[Sklkarta::idmk]))
        if (auto part = db.first(Sklkarta::sklad == warehouse && Sklkarta::oznaceni == line[Sklkv::oznaceni]))
            parts.emplace_back(*part, line[Sklkv::pocet]);
    return parts;
}

} // namespace kolt

#include "office/travel/odometer.h"

#include "schema/office.h"
#include "store/database.h"

namespace kolt {

void Ces2_1(Database& db)
{
    Transaction transaction(db);
    for (Record vehicle : db.select(Query(Ces2::table()).orderBy(Ces2::id))) {
        const Record before = vehicle;
        const Query journeys(Ces1::spz == vehicle[Ces2::spz]);
        vehicle.set(Ces2::ujeto_slu, db.sum(Ces1::km, journeys)).set(Ces2::ujeto_sou, db.sum(Ces1::soukrome, journeys));
        vehicle.set(Ces2::stav, vehicle[Ces2::pocstav] + vehicle[Ces2::ujeto_slu] + vehicle[Ces2::ujeto_sou]);
        db.update(before, vehicle);
    }
    transaction.commit();
}

} // namespace kolt

#include "office/travel/odometer.h"

#include "schema/office.h"
#include "store/database.h"

namespace kolt {

namespace {

/// The kilometres of the travel log by the vehicle's plate, summed in one pass.
std::map<QString, Decimal> kilometresByVehicle(Database& db, const Term& kilometres)
{
    std::map<QString, Decimal> byPlate;
    for (const Values& vehicle : db.sumsBy(Query(Ces1::table()), {Ces1::spz}, kilometres))
        byPlate[vehicle[0].text()] = vehicle[1].number();
    return byPlate;
}

Decimal kilometresOf(const std::map<QString, Decimal>& byPlate, const QString& plate)
{
    const auto found = byPlate.find(plate);
    return found == byPlate.end() ? Decimal() : found->second;
}

} // namespace

// The vehicles are read a block at a time. A fleet read whole would be held in memory at once, and the allocator,
// handing that much back to the system afterwards, would slow down whatever the user does next.
void Ces2_1(Database& db)
{
    constexpr int vehiclesAtOnce = 500;
    Transaction transaction(db);
    const auto business = kilometresByVehicle(db, Ces1::km);
    const auto personal = kilometresByVehicle(db, Ces1::soukrome);
    const Query byId = Query(Ces2::table()).orderBy(Ces2::id);
    for (Records block = db.select(byId.limit(vehiclesAtOnce)); !block.empty();
         block = db.pageAfter(byId, block.back(), vehiclesAtOnce)) {
        for (Record& vehicle : block) {
            const Record before = vehicle;
            vehicle.set(Ces2::ujeto_slu, kilometresOf(business, vehicle[Ces2::spz]))
                .set(Ces2::ujeto_sou, kilometresOf(personal, vehicle[Ces2::spz]));
            vehicle.set(Ces2::stav, vehicle[Ces2::pocstav] + vehicle[Ces2::ujeto_slu] + vehicle[Ces2::ujeto_sou]);
            db.update(before, vehicle);
        }
    }
    transaction.commit();
}

} // namespace kolt

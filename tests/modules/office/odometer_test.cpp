/*
 * Fills a company's books with a large fleet and a few journeys, runs Ces2_1 once over them and
 * reads the vehicles back to compare their business and private kilometres and their final reading
 * with sums worked out by hand. Journeys and vehicles are tied together by the text of the plate
 * alone, so both are written through the same helper.
 */
#include "office/travel/odometer.h"
#include "schema/office.h"
#include "store/database.h"
#include "support/test_company.h"

#include <gtest/gtest.h>

namespace kolt {
namespace {

QString plate(int number)
{
    // Padding to five digits keeps the plates distinct and of one length: 600 gives 1A00600.
    return QString("1A%1").arg(number, 5, 10, QChar('0'));
}

Record journey(int vehicle, const Decimal& business, const Decimal& personal)
{
    return Record(Ces1::table())
        .set(Ces1::datum, Date(2026, 3, 2))
        .set(Ces1::jmeno, "Novák Jan")
        .set(Ces1::spz, plate(vehicle))
        .set(Ces1::km, business)
        .set(Ces1::soukrome, personal);
}

// More vehicles than the count reads at once, so that the vehicles of the later blocks, the last one among them, are
// counted too; the stale kilometres of a vehicle without journeys go back to nought.
TEST(Odometer, CountsEveryVehicleOfAFleetLargerThanOneReading)
{
    constexpr int fleet = 1201;
    TestCompany books;
    {
        Transaction transaction(books.db);
        for (int number = 1; number <= fleet; ++number)
            books.db.insert(Record(Ces2::table())
                                .set(Ces2::spz, plate(number))
                                .set(Ces2::pocstav, Decimal(number))
                                .set(Ces2::ujeto_slu, 7.5_d));
        books.db.insert(journey(1, 120.5_d, 10));
        books.db.insert(journey(1, 30, 0));
        books.db.insert(journey(600, 44.4_d, 0.6_d));
        books.db.insert(journey(fleet, 1000, 1));
        transaction.commit();
    }

    Ces2_1(books.db);

    struct Counted {
        Decimal business, personal;
    };
    // Vehicle 1 has two journeys: 120.5 + 30 = 150.5 on business and 10 + 0 = 10 private. It
    // started at 1, so its reading must end at 161.5.
    const std::map<QString, Counted> driven{
        {plate(1), {150.5_d, 10}}, {plate(600), {44.4_d, 0.6_d}}, {plate(fleet), {1000, 1}}};
    int vehicles = 0;
    books.db.forEach(Query(Ces2::table()), [&](const Record& vehicle) {
        ++vehicles;
        const auto found = driven.find(vehicle[Ces2::spz]);
        // A vehicle without an entry is expected at nought, so the 7.5 stored beforehand would
        // show up if the count passed it over.
        const Counted counted = found == driven.end() ? Counted{} : found->second;
        EXPECT_EQ(vehicle[Ces2::ujeto_slu], counted.business) << vehicle[Ces2::spz].toStdString();
        EXPECT_EQ(vehicle[Ces2::ujeto_sou], counted.personal) << vehicle[Ces2::spz].toStdString();
        EXPECT_EQ(vehicle[Ces2::stav], vehicle[Ces2::pocstav] + counted.business + counted.personal);
    });
    // Without this a loop that visited too few vehicles would still pass.
    EXPECT_EQ(vehicles, fleet);
}

} // namespace
} // namespace kolt

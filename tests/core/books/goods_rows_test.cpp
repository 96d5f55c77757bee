/*
 * Checks how a goods row of a cash document follows an edit of one of its amounts, and which VAT
 * rates a row may carry on the document's day of supply. Both tests build the document in memory
 * around a header record, so nothing has to be stored first. The rows are passed to the code under
 * test on their own; the document supplies the currency, the exchange rate and the date.
 */
#include "books/money/goods_rows.h"
#include "books/money/money_register.h"
#include "schema/cash.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

struct RowCase {
    Column<Decimal> changed;
    Decimal pocetnj, cenanj, cenarad, kcrad;
    /// After the change.
    Decimal expectedPrice, expectedRow, expectedInCrowns;
};

TEST(GoodsRows, FollowTheChangedAmount)
{
    // The rate of 25 set below turns the first row's 3 * 10 = 30 into 750 crowns; the third
    // divides 10 by 4 and gets the price 2.5.
    const RowCase cases[] = {
        {Pokladrr::pocetnj, 3, 10, 0, 0, 10, 30, 750},
        {Pokladrr::cenanj, 2, 0.125_d, 0, 0, 0.125_d, 0.25_d, 6.25_d},
        // A total of the row gives the unit price of its quantity; without a quantity the price stays.
        {Pokladrr::cenarad, 4, 0, 10, 0, 2.5_d, 10, 250},
        {Pokladrr::cenarad, 0, 7, 10, 0, 7, 10, 250},
        // A total in crowns is the user's, in a foreign document too.
        {Pokladrr::kcrad, 1, 4, 4, 99, 4, 4, 99},
    };
    TestCompany fixture;
    Record header(Poklad::table());
    header.set(Poklad::mena, "EUR").set(Poklad::kurz, 25);
    Records items;
    const MoneyDocument document{fixture.company, cashBook(), header, items};
    for (const RowCase& c : cases) {
        Record row(Pokladrr::table());
        row.set(Pokladrr::pocetnj, c.pocetnj).set(Pokladrr::cenanj, c.cenanj);
        row.set(Pokladrr::cenarad, c.cenarad).set(Pokladrr::kcrad, c.kcrad);
        goodsAmountChanged(document, row, c.changed);
        EXPECT_EQ(row[Pokladrr::cenanj], c.expectedPrice) << c.changed.name().toStdString();
        EXPECT_EQ(row[Pokladrr::cenarad], c.expectedRow) << c.changed.name().toStdString();
        EXPECT_EQ(row[Pokladrr::kcrad], c.expectedInCrowns) << c.changed.name().toStdString();
    }
}

TEST(GoodsRows, TakeTheRatesOfTheDayOfSupply)
{
    TestCompany fixture;
    Record header(Poklad::table());
    header.set(Poklad::uskut, Date(2026, 3, 10));
    Records items;
    const MoneyDocument document{fixture.company, cashBook(), header, items};
    for (const auto& [dan, allowed] :
         {std::pair{"21", true}, {"12", true}, {"0", true}, {"OS", true}, {"", true}, {"15", false}, {"10", false}}) {
        const Record row = Record(Pokladrr::table()).set(Pokladrr::dan, dan);
        EXPECT_EQ(hasAllowedRate(document, row), allowed) << dan;
    }
    // The document was built before this change, so the check must read the day from the header
    // itself: 15 is refused in 2026 and allowed in June 2023.
    header.set(Poklad::uskut, Date(2023, 6, 1));
    EXPECT_TRUE(hasAllowedRate(document, Record(Pokladrr::table()).set(Pokladrr::dan, "15")));
}

} // namespace
} // namespace kolt

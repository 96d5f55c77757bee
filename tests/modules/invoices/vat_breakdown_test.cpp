/*
 * Checks that RozpisDoKc converts each amount by itself, at a given rate or at the invoice's own.
 */
#include "books/invoice/home_breakdown.h"
#include "schema/invoices.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {

TEST(VatBreakdown, IsConvertedFieldByFieldAndLeavesTheAdvances)
{
    TestCompany test;
    Record invoice(Poh1::table());
    invoice.set(Poh1::mena, "EUR").set(Poh1::kurz, 24).set(Poh1::zaloha22, 960).set(Poh1::zaloha22c, 40);
    invoice.set(Poh1::zaklad22c, 100).set(Poh1::zakzal22c, 60).set(Poh1::dan22c, 12.6_d);

    RozpisDoKc(test.company, invoice, 25.125_d);
    EXPECT_EQ(invoice[Poh1::zaklad22], 2512.5_d);
    EXPECT_EQ(invoice[Poh1::zakzal22], 1507.5_d);
    // 12.6 × 25.125 is 316.575, rounded to 316.58.
    EXPECT_EQ(invoice[Poh1::dan22], 316.58_d);
    // Converting the 40 would give 1005, but the stored 960 stays.
    EXPECT_EQ(invoice[Poh1::zaloha22], 960);

    RozpisDoKc(test.company, invoice);
    EXPECT_EQ(invoice[Poh1::zaklad22], 2400);
}

} // namespace kolt

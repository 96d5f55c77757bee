#include "books/vat/tax.h"
#include "support/testing.h"

namespace kolt {
namespace {

struct TaxCase {
    Decimal base;
    Decimal rate;
    RoundTo homeStep;
    TaxSide side;
    Decimal tax;
};

// The company's step applies in the accounting currency only; any other currency keeps its hellers.
TEST(Tax, IsRoundedByTheRuleOnItsSide)
{
    const TaxCase cases[] = {
        {101, 21, RoundTo::Hellers, TaxSide::Home, 21.21_d},
        {101, 21, RoundTo::Crowns, TaxSide::Home, 21},
        {101, 21, RoundTo::Crowns, TaxSide::Foreign, 21.21_d},
        {102.50_d, 12, RoundTo::Tenths, TaxSide::Home, 12.3_d},
        {-102.50_d, 12, RoundTo::Halves, TaxSide::Home, -12.5_d},
        {0.02_d, 21, RoundTo::Hellers, TaxSide::Home, 0},
    };
    for (const TaxCase& each : cases) {
        SCOPED_TRACE(each.base.toString().toStdString());
        EXPECT_EQ(taxOn(each.base, each.rate, TaxRule{each.homeStep}, each.side), each.tax);
    }
}

TEST(Tax, FitsFromTheNetBaseOrFromTheGrossAmount)
{
    const TaxRule hellers = TaxRule::toHellers();
    // 1 000 at 21 % gives 210 from the net base; 826,45 + 173,55 is the same gross amount counted back.
    EXPECT_TRUE(taxFits(210, 1000, 21, hellers, TaxSide::Home));
    EXPECT_TRUE(taxFits(173.55_d, 826.45_d, 21, hellers, TaxSide::Home));
    EXPECT_FALSE(taxFits(173.57_d, 826.45_d, 21, hellers, TaxSide::Home));
}

} // namespace
} // namespace kolt

/*
 * Checks the yearly depreciation plan of an asset against amounts worked out by hand. Small
 * helpers build the input: one sets the method, period and rates, the next adds the price and the
 * day of putting into use, and the rest wrap that for a special case. One test runs the whole
 * table of examples, and the others look at residual prices, shortening by a ratio, a long plan
 * and inputs that give no plan.
 */
#include "books/assets/depreciation.h"
#include "support/testing.h"

namespace kolt {
namespace {

using enum DepreciationMethod;

// The meaning of the numbers depends on the method. The period counts years for StraightLine and
// Accelerated, but months for Intangible and Extraordinary. The rates are percentages of the price
// for StraightLine, while for Accelerated they are numbers to divide by: 500 000 / 5 = 100 000 in
// the first year, then twice the remaining 400 000 / (6 - 1) = 160 000.
DepreciationInput group(DepreciationMethod method, int period, Decimal first, Decimal further, Decimal improved)
{
    return {.method = method, .period = period, .firstRate = first, .furtherRate = further, .improvedRate = improved};
}

// The starter groups 1 and 2 of both methods, and the month-wise ones.
const DepreciationInput straight1 = group(StraightLine, 3, 20, 40, 33.3_d);
const DepreciationInput straight2 = group(StraightLine, 5, 11, 22.25_d, 20);
const DepreciationInput accelerated1 = group(Accelerated, 3, 3, 4, 3);
const DepreciationInput accelerated2 = group(Accelerated, 5, 5, 6, 5);
const DepreciationInput intangible36 = group(Intangible, 36, 0, 0, 0);
const DepreciationInput extraordinary1 = group(Extraordinary, 12, 100, 0, 0);
const DepreciationInput extraordinary2 = group(Extraordinary, 24, 60, 40, 0);

// The input is taken by value, so the shared groups stay unchanged and the helpers can be nested.
DepreciationInput card(DepreciationInput input, Decimal price, Date inUse)
{
    input.price = price;
    input.inUseFrom = inUse;
    return input;
}

// In the first year an improvement just adds to the price. Later it is added to what is left: 500
// 000 less 166 250 written off, plus 100 000, leaves 433 750, which is taken as three times 120
// 000 and a rest of 73 750.
DepreciationInput improved(DepreciationInput input, Decimal amount, Date on)
{
    input.improvement = amount;
    input.improvedOn = on;
    return input;
}

// The interrupted year stays in the plan with a zero and the remaining amounts move on by a year,
// so five years of depreciation take six.
DepreciationInput interrupted(DepreciationInput input, int year)
{
    input.interrupted = true;
    input.processedYear = year;
    return input;
}

DepreciationInput raised(DepreciationInput input, int percent)
{
    input.firstYearIncrease = percent;
    return input;
}

// An expected plan has one amount for each calendar year from firstYear on, without gaps.
// Month-wise methods count from the month after putting into use: 360 000 over 36 months from 15
// March gives nine months of 10 000 in the first year. An asset put into use in December therefore
// begins with a year of zero.
struct Example {
    const char* name;
    DepreciationInput input;
    int firstYear;
    std::vector<Decimal> depreciation;
};

// Worked by hand. Each year is rounded up to whole crowns and the last one takes the rest.
const Example examples[] = {
    {"straight-line, group 2", card(straight2, 500000, {2026, 3, 10}), 2026, {55000, 111250, 111250, 111250, 111250}},
    {"accelerated, group 2", card(accelerated2, 500000, {2026, 3, 10}), 2026, {100000, 160000, 120000, 80000, 40000}},
    {"straight-line, group 1", card(straight1, 100000, {2026, 12, 31}), 2026, {20000, 40000, 40000}},
    // 33 333,33 is rounded up, and so the further years have less.
    {"accelerated, group 1, rounded up", card(accelerated1, 100000, {2026, 1, 1}), 2026, {33334, 44444, 22222}},
    // From the improvement on: the increased price 600 000 at 20 %, until the residual price is spent.
    {"straight-line, improved in the third year",
     improved(card(straight2, 500000, {2024, 5, 1}), 100000, {2026, 8, 1}),
     2024,
     {55000, 111250, 120000, 120000, 120000, 73750}},
    // The count of years starts again: twice 340 000 divided by 5, then by 4, 3 and 2.
    {"accelerated, improved in the third year",
     improved(card(accelerated2, 500000, {2024, 5, 1}), 100000, {2026, 8, 1}),
     2024,
     {100000, 160000, 136000, 102000, 68000, 34000}},
    {"improvement in the first year belongs to the price",
     improved(card(straight2, 400000, {2026, 2, 1}), 100000, {2026, 6, 1}),
     2026,
     {55000, 111250, 111250, 111250, 111250}},
    {"straight-line, the processed year interrupted",
     interrupted(card(straight2, 500000, {2024, 5, 1}), 2026),
     2024,
     {55000, 111250, 0, 111250, 111250, 111250}},
    {"accelerated, the processed year interrupted",
     interrupted(card(accelerated2, 500000, {2024, 5, 1}), 2025),
     2024,
     {100000, 0, 160000, 120000, 80000, 40000}},
    // 500 000 / 5 and 10 % of the price; then twice 350 000 divided by 5, 4, 3, 2.
    {"accelerated, first year raised by 10 %",
     raised(card(accelerated2, 500000, {2026, 1, 1}), 10),
     2026,
     {150000, 140000, 105000, 70000, 35000}},
    {"intangible, 36 months from April",
     card(intangible36, 360000, {2026, 3, 15}),
     2026,
     {90000, 120000, 120000, 30000}},
    // 11 x 100 000 / 36 = 30 555,56 and 12 x 100 000 / 36 = 33 333,33 are rounded up.
    {"intangible, months not whole", card(intangible36, 100000, {2026, 1, 10}), 2026, {30556, 33334, 33334, 2776}},
    {"intangible, interrupted year moves the months",
     interrupted(card(intangible36, 360000, {2026, 3, 15}), 2027),
     2026,
     {90000, 0, 120000, 120000, 30000}},
    {"extraordinary K1, 12 months", card(extraordinary1, 120000, {2024, 1, 15}), 2024, {110000, 10000}},
    // 60 % over the first twelve months, 40 % over the next twelve.
    {"extraordinary K2, 24 months", card(extraordinary2, 1200000, {2024, 6, 20}), 2024, {360000, 600000, 240000}},
    {"put into use in December", card(extraordinary1, 120000, {2020, 12, 1}), 2020, {0, 120000}},
};

TEST(DepreciationPlan, FollowsTheHandWorkedExamples)
{
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name);
        const auto plan = depreciationPlan(example.input);
        std::vector<Decimal> amounts;
        for (const PlanYear& year : plan)
            amounts.push_back(year.depreciation);
        EXPECT_EQ(amounts, example.depreciation);
        ASSERT_FALSE(plan.empty());
        EXPECT_EQ(plan.front().year, example.firstYear);
        EXPECT_EQ(plan.back().year, example.firstYear + static_cast<int>(plan.size()) - 1);
        // Rounding up takes slightly too much in the earlier years and the last year evens it out,
        // so the price with its improvement is written off exactly.
        EXPECT_EQ(plan.back().residual, 0);
        EXPECT_EQ(plan.back().accumulated, example.input.price + example.input.improvement);
    }
}

TEST(DepreciationPlan, KeepsTheResidualPriceFalling)
{
    const auto plan = depreciationPlan(card(straight2, 500000, {2026, 3, 10}));
    std::vector<Decimal> residuals;
    for (const PlanYear& year : plan)
        residuals.push_back(year.residual);
    EXPECT_EQ(residuals, (std::vector<Decimal>{445000, 333750, 222500, 111250, 0}));
    EXPECT_EQ(plan[1].rate, 22.25_d);
    EXPECT_EQ(plan[1].accumulated, 166250);
}

TEST(DepreciationPlan, ShortensEachYearByTheLimitedPriceRatio)
{
    DepreciationInput input = card(straight2, 2500000, {2026, 3, 10});
    // The limit leaves the depreciation itself alone: 275 000 stays, and 275 000 x 0.8 = 220 000
    // is given beside it in shortened.
    input.limited = true;
    input.ratio = 0.8_d;
    const auto plan = depreciationPlan(input);
    ASSERT_EQ(plan.size(), 5U);
    EXPECT_EQ(plan[0].depreciation, 275000);
    EXPECT_EQ(plan[0].shortened, 220000);
    EXPECT_EQ(plan[1].depreciation, 556250);
    EXPECT_EQ(plan[1].shortened, 445000);
    input.ratio = 0.333333_d;
    EXPECT_EQ(depreciationPlan(input)[0].shortened, 91667); // 91 666,575 rounded up
}

TEST(DepreciationPlan, OfFiftyYearsIsComputedAtOnce)
{
    // These rates cover the whole price in exactly fifty years: 1.02 + 49 x 2.02 = 100 %.
    const auto plan = depreciationPlan(card(group(StraightLine, 50, 1.02_d, 2.02_d, 1.4_d), 12345678, {2026, 1, 1}));
    ASSERT_EQ(plan.size(), 50U);
    EXPECT_EQ(plan.front().depreciation, 125926); // 125 925,9156 rounded up
    EXPECT_EQ(plan.back().residual, 0);
}

TEST(DepreciationPlan, SaysWhyNothingCanBeComputed)
{
    EXPECT_EQ(whyNoPlan(card(straight2, 500000, {2026, 1, 1})), "");
    // The inputs lack a usable method, a date, a price, a period or the rates. The last one has a
    // first rate but no further rate, which is refused as well. A reason and an empty plan have to
    // come together.
    for (const DepreciationInput& input :
         {card(group(None, 5, 0, 0, 0), 500000, {2026, 1, 1}),
          card(group(DepreciationMethod{}, 5, 11, 22.25_d, 20), 500000, {2026, 1, 1}), card(straight2, 500000, {}),
          card(straight2, 0, {2026, 1, 1}), card(group(StraightLine, 0, 11, 22, 20), 500000, {2026, 1, 1}),
          card(group(Accelerated, 5, 0, 0, 0), 500000, {2026, 1, 1}),
          card(group(StraightLine, 5, 0, 0, 0), 500000, {2026, 1, 1}),
          card(group(StraightLine, 5, 11, 0, 0), 500000, {2026, 1, 1})}) {
        EXPECT_NE(whyNoPlan(input), "");
        EXPECT_TRUE(depreciationPlan(input).empty());
    }
    // Zero rates would never end: the plan stops.
    EXPECT_LE(depreciationPlan(card(group(StraightLine, 5, 0, 0, 0), 500000, {2026, 1, 1})).size(), 200U);
}

} // namespace
} // namespace kolt

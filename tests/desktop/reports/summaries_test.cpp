/*
 * Computes totals and chart points straight from the database, without printing. Totals are given
 * as lines of cells that mix sums, counts and constants over one query. Charts take series that
 * each have their own query and, if wanted, an opening value. The fixture's amounts add up to
 * 1244.50.
 */
#include "journal.h"

#include "reports/chart.h"
#include "reports/totals.h"

namespace kolt {
namespace {

using testing::ElementsAre;

TEST_F(Journal, TotalsMixSumsAndConstantsAlsoOverNoRecords)
{
    // The constant is added once, not per record: 1244.50 + 5.50 = 1250, and 5.50 remains when no
    // record matches.
    const TotalsLines lines{{"Počet", {countOf(), ""}}, {"", {"Kč"}}, {"Stav", {5.5_d, sumOf(Uct2::kcs) + 5.5_d}}};
    EXPECT_THAT(computeTotals(db, byNumber, lines), ElementsAre(Values{3, ""}, Values{"Kč"}, Values{5.5_d, 1250}));
    EXPECT_THAT(computeTotals(db, byNumber.where(Filter::nothing()), lines),
                ElementsAre(Values{0, ""}, Values{"Kč"}, Values{5.5_d, 5.5_d}));
}

TEST_F(Journal, TotalsRepeatingAColumnOrSummingSumsGiveWhatEachCellSays)
{
    // Equal or cancelling expressions must keep their own cells: the doubled sum gives 2489, the
    // difference 0.
    const TotalsLines lines{{"Kč", {sumOf(Uct2::kcs), sumOf(Uct2::kcs)}},
                            {"Dvakrát", {sumOf(Uct2::kcs + Uct2::kcs), sumOf(Uct2::kcs + Uct2::kcs - Uct2::kcs)}},
                            {"Nic", {sumOf(Uct2::kcs - Uct2::kcs), sumOf(Uct2::kcs) - sumOf(Uct2::kcs)}},
                            {"Počet", {countOf(), countOf()}}};
    EXPECT_THAT(computeTotals(db, byNumber, lines),
                ElementsAre(Values{1244.5_d, 1244.5_d}, Values{2489, 1244.5_d}, Values{0, 0}, Values{3, 3}));
    EXPECT_THAT(computeTotals(db, byNumber.where(Uct2::doklad == "D1"), lines),
                ElementsAre(Values{34.5_d, 34.5_d}, Values{69, 34.5_d}, Values{0, 0}, Values{1, 1}));
}

TEST_F(Journal, ChartsRunOnFromTheOpeningOrSumMonths)
{
    // The undated 7 counts from the start, so the first of the three dated points is 100 + 7 + 20
    // = 127 and the last 127 + 34.50 + 1210 = 1371.50.
    addDocument("D4", {}, "", {{"518000", 7}});
    addDocument("D5", {2025, 2, 1}, "", {{"518000", 20}});
    const std::vector<ChartSeries> series{{"Vše", {{byNumber, Uct2::datum, Uct2::kcs}}, 100},
                                          {"D2", {{byNumber.where(Uct2::doklad == "D2"), Uct2::datum, Uct2::kcs}}}};
    const Chart running = runningChart(db, "Stav", series);
    ASSERT_EQ(running.points.size(), 3);
    EXPECT_THAT(running.points[0].values, ElementsAre(127, 0));
    EXPECT_THAT(running.points[2].values, ElementsAre(1371.5_d, 1210));

    const Chart months = monthlyChart(db, "Měsíce", 2026, series);
    ASSERT_EQ(months.points.size(), 12);
    // Index 1 is February 2026; neither the opening nor the 20 from February 2025 enters it.
    EXPECT_THAT(months.points[1].values, ElementsAre(1210, 1210));
}

} // namespace
} // namespace kolt

/*
 * Gives DejCenuPJS rows whose values may disagree, together with the field that was set last, and
 * checks which values it keeps and which it works out anew. Each case holds the same five values
 * before and after the call. One loop builds the row from the first set, makes the call and
 * compares the row with the second.
 */
#include "books/invoice/row_amounts.h"
#include "schema/invoices.h"
#include "support/testing.h"

namespace kolt {
namespace {

using R = Poh1r;

struct Prices {
    Decimal pocet, cena, sleva, cenapjs, kcs;
};

TEST(RowAmounts, FollowTheValueThatWasSet)
{
    using enum PriceSource;
    using enum TypKarty;
    // A percentage works from the unrounded price: 0.0333 less 10 % is 0.02997, so 1000 pieces
    // cost 29.97 although cenapjs holds 0.03. A typed amount of 100 for 3000 pieces gives the
    // price 0.0333 and stays 100, not 99.9.
    const struct {
        const char* what;
        TypKarty type;
        PriceSource source;
        Prices before, after;
    } cases[] = {
        {"a free item", Zbozi, CenaPJS, {2, 100, 0, 0, 200}, {2, 100, -100, 0, 0}},
        {"the highest surcharge", Zbozi, CenaPJS, {1, 1, 0, 2000000, 1}, {1, 1, 99999, 2000000, 2000000}},
        {"the deepest discount", Zbozi, CenaPJS, {1, 0.01_d, 0, -500, 0}, {1, 0.01_d, -9999, -500, -500}},
        {"a card without a price", Zbozi, CenaPJS, {3, 0, 0, 7, 0}, {3, 7, 0, 7, 21}},
        {"a percentage", Zbozi, Sleva, {1000, 0.0333_d, -10, 0, 0}, {1000, 0.0333_d, -10, 0.03_d, 29.97_d}},
        {"no percentage on a text", Text, Sleva, {1, 50, -10, 50, 50}, {1, 50, 0, 50, 50}},
        {"a typed amount stays", Text, Cenarad, {3000, 1, 0, 1, 100}, {3000, 0.0333_d, 0, 0.0333_d, 100}},
        {"no quantity, no amount", Zbozi, Cenarad, {0, 10, 0, 10, 100}, {0, 10, 0, 10, 0}},
        {"no quantity, no discount", Zbozi, Pocet, {0, 10, -20, 8, 16}, {0, 10, 0, 10, 0}},
        {"a mirrored amount",
         Zbozi,
         Prepocet,
         {-3000, 1, -96.67_d, 0.0333_d, 100},
         {-3000, 1, -96.67_d, 0.0333_d, -100}},
        {"a stale amount", Zbozi, Prepocet, {-2, 10, 0, 10, 50}, {-2, 10, 0, 10, -20}},
    };
    for (const auto& [what, type, source, before, after] : cases) {
        SCOPED_TRACE(what);
        Record row(R::table());
        row.set(R::typ, type).set(R::pocet, before.pocet).set(R::cena, before.cena).set(R::sleva, before.sleva);
        row.set(R::cenapjs, before.cenapjs).set(R::kcs, before.kcs);
        DejCenuPJS(row, source);
        EXPECT_EQ((std::vector{row[R::pocet], row[R::cena], row[R::sleva], row[R::cenapjs], row[R::kcs]}),
                  (std::vector{after.pocet, after.cena, after.sleva, after.cenapjs, after.kcs}));
        // The table does not give cenarad and slevarad, so they are checked by their difference,
        // which has to equal the amount in every case.
        EXPECT_EQ(row[R::cenarad] - row[R::slevarad], row[R::kcs]);
    }
}

} // namespace
} // namespace kolt

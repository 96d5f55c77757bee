#include "store/declare.h"
#include "ui/rows.h"

#include <gtest/gtest.h>

namespace kolt {
namespace {

// clang-format off
#define MADE_LINE(F)                   \
    F(number, Integer(6), "Číslo")     \
    F(symbol, Code(10),   "Symbol")
KOLT_MEMORY_TABLE(MadeLine, made_line, MADE_LINE)
// clang-format on

/// Lines made from symbols kept apart, as a long list makes them; each making is counted.
struct MadeRows {
    MadeRows(int count) : symbols(count)
    {
        rows.makeLines(count, [this](int index) {
            ++made;
            return Record(MadeLine::table())
                .set(MadeLine::number, index)
                .set(MadeLine::symbol, symbols[static_cast<std::size_t>(index)]);
        });
    }

    std::vector<QString> symbols;
    int made = 0;
    Rows rows{MadeLine::table()};
};

// A list of a million lines holds none of them as records: each is made as it is shown, a shown one is not made twice,
// and the current one keeps what its fields took until its owner makes it again from what it carried over.
TEST(Rows, MadeLinesAreMadeAsTheyAreShownAndTheCurrentOneHoldsItsEdit)
{
    MadeRows list(1'000'000);
    Rows& rows = list.rows;
    EXPECT_EQ(rows.size(), 1'000'000);
    EXPECT_TRUE(rows.records.empty());
    EXPECT_EQ(list.made, 0);
    EXPECT_EQ(rows.line(999'999)[MadeLine::number], 999'999);
    EXPECT_EQ(rows.line(999'999)[MadeLine::number], 999'999);
    EXPECT_EQ(list.made, 1);

    rows.moveTo(5);
    rows.current()->set(MadeLine::symbol, "typed");
    EXPECT_EQ(rows.line(5)[MadeLine::symbol], "typed");
    list.symbols[5] = "carried";
    rows.remake(5);
    EXPECT_EQ(rows.current()->value(MadeLine::symbol).text(), "carried");

    list.symbols[999'999] = "changed";
    EXPECT_EQ(rows.line(999'999)[MadeLine::symbol], "");
    rows.remake(999'999);
    EXPECT_EQ(rows.line(999'999)[MadeLine::symbol], "changed");

    rows.moveTo(6);
    rows.current()->set(MadeLine::symbol, "left");
    rows.moveTo(5);
    EXPECT_EQ(rows.line(6)[MadeLine::symbol], "");
    rows.moveTo(2'000'000);
    EXPECT_EQ(rows.currentIndex(), 999'999);

    rows.shows = [](const Record& line) { return line[MadeLine::number] % 2 == 0; };
    EXPECT_EQ(rows.shownFrom(7, 1), 8);
}

} // namespace
} // namespace kolt

/*
 * Edits a set of instalment rows in memory and checks that the calendar's sums follow. The
 * calendar is built over the rows while they are still empty, so its sums must be read from them
 * at the time of the call. Loaded, appended, edited and removed rows are mixed before the one
 * final reading.
 */
#include "documents/instalments/instalment_calendar.h"
#include "schema/other_debts.h"
#include "support/testing.h"

namespace kolt {
namespace {

Record instalment(const Decimal& base, const Decimal& tax, const Decimal& advance)
{
    Record row(Zav4k::table());
    row.set(Zav4k::zaklad22, base).set(Zav4k::dan22, tax).set(Zav4k::splatka, base + tax);
    return row.set(Zav4k::zaloha, advance).set(Zav4k::kuhrade, base + tax - advance);
}

TEST(InstalmentCalendar, SumsTheRowsAsTyped)
{
    Rows rows(Zav4k::table());
    const InstalmentCalendar calendar(rows);
    EXPECT_EQ(calendar.sums(), InstalmentSums());

    rows.load({instalment(1000, 210, 0), instalment(1000, 210, 100)});
    rows.append(instalment(500, 105, 0)).set(Zav4k::zaklad0, 40).set(Zav4k::splatka, 645).set(Zav4k::kuhrade, 645);
    rows.moveTo(0);
    // The edit leaves kuhrade at 1210, and the sum takes it as it stands: 1210 + 645 = 1855, not
    // 2420 + 645.
    rows.current()->set(Zav4k::zaklad22, 2000).set(Zav4k::dan22, 420).set(Zav4k::splatka, 2420);
    rows.moveTo(1);
    rows.removeCurrent();

    const InstalmentSums sums = calendar.sums();
    EXPECT_EQ(sums.vat.base[Slot::Basic], Decimal(2500));
    EXPECT_EQ(sums.vat.tax[Slot::Basic], Decimal(525));
    EXPECT_EQ(sums.vat.base[Slot::Zero], Decimal(40));
    EXPECT_EQ(sums.vat.total(), Decimal(3065));
    EXPECT_EQ(sums.splatka, Decimal(3065));
    EXPECT_EQ(sums.zaloha, Decimal(0));
    EXPECT_EQ(sums.kuhrade, Decimal(1855));
    EXPECT_TRUE(rows.isChanged());
}

} // namespace
} // namespace kolt

#include "books/mobile_payment.h"
#include "schema/other_debts.h"
#include "support/testing.h"

namespace kolt {
namespace {

TEST(MobilePayment, DayByTheRuleAndTheClock)
{
    struct Case {
        int rule;
        DateTime now;
        Date day;
    };
    const Date lastOfYear{2026, 12, 31};
    const Date firstOfYear{2027, 1, 1};
    // clang-format off
    const std::vector<Case> cases{
        {1, DateTime(lastOfYear, QTime(23, 59)), lastOfYear},
        {2, DateTime(lastOfYear, QTime(8, 0)),   firstOfYear},
        {3, DateTime(lastOfYear, QTime(11, 59)), lastOfYear},
        {3, DateTime(lastOfYear, QTime(12, 0)),  firstOfYear},
        {0, DateTime(lastOfYear, QTime(12, 0)),  lastOfYear},
    };
    // clang-format on
    for (const Case& each : cases)
        EXPECT_EQ(mobilePaymentDay(each.rule, each.now), each.day)
            << each.rule << " " << each.now.toIso().toStdString();
}

TEST(MobilePayment, AsksAgainOnlyWhenHandedOver)
{
    Record payable(Zav2::table());
    EXPECT_TRUE(handedOverQuestion(payable).isEmpty());
    // Of the other payables a set-off proposal counts too.
    payable.set(Zav2::zapoc, true);
    EXPECT_TRUE(handedOverQuestion(payable).contains("návrhu zápočtu"));
    payable.set(Zav2::zapoc, false).set(Zav2::odeslano, true);
    EXPECT_TRUE(handedOverQuestion(payable).endsWith("Vygenerovat QR kód?"));
}

} // namespace
} // namespace kolt

/*
 * Checks how a typed account becomes fields of fixed width and how codes are let through to a
 * postal order.
 */
#include "office/mail/postal_orders.h"

#include <gtest/gtest.h>

namespace kolt {
namespace {

TEST(PostalOrders, SplitsTheAccountIntoPrefixNumberAndBank)
{
    struct Case {
        QString text, account, bank;
    };
    // The prefix is padded to six digits and the number to ten: 19 and 123456789 give 000019 and
    // 0123456789, joined without the dash.
    const Case cases[] = {
        {"123456789/0100", "0000000123456789", "0100"},
        {"19-123456789/0100", "0000190123456789", "0100"},
        {"19-123456 789/0100", "0000190123456789", "0100"},
        {" 19 123456789 0800 ", "0000190123456789", "0800"},
    };
    for (const Case& c : cases) {
        const OrderAccount split = splitAccount(c.text);
        EXPECT_EQ(split.lcUcet, c.account) << c.text.toStdString();
        EXPECT_EQ(split.lcBanka, c.bank) << c.text.toStdString();
    }
}

TEST(PostalOrders, HandsOnOnlyKnownCodes)
{
    // An unknown code comes back as blanks of the code's own width, three or two, not as an empty
    // text.
    EXPECT_EQ(orderType(116), "116");
    EXPECT_EQ(orderType(110), "110");
    EXPECT_EQ(orderType(111), "   ");
    EXPECT_EQ(routingCode("41"), "41");
    EXPECT_EQ(routingCode("42"), "  ");
    EXPECT_EQ(routingCode(""), "  ");
}

} // namespace
} // namespace kolt

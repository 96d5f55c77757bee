/*
 * Checks how a payment by QR code is prepared from a payable: the day it falls on, whether the
 * user is asked again, and what the code asks for. The day and the question are worked out from
 * plain values and unsaved records, while the payment itself also needs the fixture's company.
 * Asking for money is refused once nothing is left to pay.
 */
#include "books/payments/mobile_payment.h"
#include "schema/other_debts.h"
#include "schema/payables.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

TEST(MobilePayment, DayByTheRuleAndTheClock)
{
    // Rule 1 keeps the day even at 23:59 and rule 2 moves on even at 8:00, while rule 3 turns
    // exactly at noon and 0 gives the same day. Starting on 31 December makes the step to the next
    // day cross the year as well.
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
    // Of the other payables a set-off proposal counts too, of the advance invoices only a payment order.
    payable.set(Zav2::zapoc, true);
    EXPECT_TRUE(handedOverQuestion(payable).contains("návrhu zápočtu"));
    payable.set(Zav2::zapoc, false).set(Zav2::odeslano, true);
    EXPECT_TRUE(handedOverQuestion(payable).endsWith("Vygenerovat QR kód?"));
    EXPECT_TRUE(handedOverQuestion(Record(Zav3::table()).set(Zav3::zapoc, true)).isEmpty());
}

struct MobilePayments : testing::Test, TestCompany {};

TEST_F(MobilePayments, AskForTheRemainderInTheDocumentsCurrencyToTheCreditorsIban)
{
    Record payable(Zav2::table());
    // 2000 owed less 500 paid leaves 1500, printed in the code as 1500.00.
    payable.set(Zav2::kcs, 2000).set(Zav2::zaplkcs, 500).set(Zav2::variabil, "7001").set(Zav2::konstsym, "0308");
    payable.set(Zav2::predmet, "Nájem").set(Zav2::ucet, "19-2000145399/0800");
    const QrPayment owed = mobilePaymentOf(company, payable, Date(2026, 3, 11));
    EXPECT_EQ(owed.iban, "CZ6508000000192000145399"); // of the domestic account, without an IBAN of its own
    EXPECT_EQ(owed.amount, Decimal(1500));
    EXPECT_EQ(owed.currency, "CZK");
    EXPECT_EQ(spayd(owed),
              "SPD*1.0*ACC:CZ6508000000192000145399*AM:1500.00*CC:CZK*DT:20260311*MSG:Najem*X-VS:7001*X-KS:0308");

    Record advance(Zav3::table());
    // The remainder is taken in euros, 121 - 21 = 100, not from the 3025 crowns.
    advance.set(Zav3::mena, "EUR").set(Zav3::kurz, 25).set(Zav3::castka, 121).set(Zav3::zaplcastka, 21);
    advance.set(Zav3::kcs, 3025).set(Zav3::iban, "DE89370400440532013000").set(Zav3::bic, "COBADEFFXXX");
    const QrPayment inEuros = mobilePaymentOf(company, advance, Date(2026, 3, 11));
    EXPECT_EQ(inEuros.amount, Decimal(100));
    EXPECT_EQ(inEuros.currency, "EUR");
    EXPECT_EQ(inEuros.bic, "COBADEFFXXX");

    // The flag alone refuses here, with 1500 still unpaid. As set changes the payable itself, the
    // next line clears the flag first, so that 2000 - 2000 = 0 is what refuses there.
    EXPECT_THROW(requireLeftToPay(company, payable.set(Zav2::zaplaceno, true)), Refusal);
    EXPECT_THROW(requireLeftToPay(company, payable.set(Zav2::zaplaceno, false).set(Zav2::zaplkcs, 2000)), Refusal);
}

} // namespace
} // namespace kolt

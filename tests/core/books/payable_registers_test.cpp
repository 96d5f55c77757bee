/*
 * Tests describeForPayment, which turns a record of a payable register into the one form that a
 * payment works with, whichever register the record comes from.
 */
#include "books/payments/payable_registers.h"
#include "schema/other_debts.h"
#include "schema/payables.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

struct Payables : testing::Test, TestCompany {};

TEST_F(Payables, APickedAdvanceInvoiceCarriesItsStateAndBothBreakdowns)
{
    Record advance(Zav3::table());
    advance.set(Zav3::doklad, "ZP1").set(Zav3::mena, "EUR").set(Zav3::kurz, 25).set(Zav3::konstsym, "0308");
    // In the document's currency 121 - 21 leaves 100 to pay. The crown amounts set below differ
    // from these, so a mix-up of the two breakdowns would show.
    advance.set(Zav3::zaklad22c, 100).set(Zav3::dan22c, 21).set(Zav3::castka, 121).set(Zav3::zaplcastka, 21);
    advance.set(Zav3::zaklad22, 2500).set(Zav3::dan22, 525).set(Zav3::kcs, 3025);
    advance.set(Zav3::konecnafa, "FP7").set(Zav3::zrusena, true);

    const Nalezy picked = describeForPayment(company, advance);
    EXPECT_EQ(picked.sparevid, PairingCode::Advance);
    EXPECT_EQ(picked.zaplatit, Decimal(100));
    EXPECT_EQ(picked.konstsym, "0308");
    EXPECT_EQ(picked.konecnafa, "FP7");
    EXPECT_TRUE(picked.zrusena);
    EXPECT_FALSE(picked.zaplaceno);
    EXPECT_EQ(picked.vat.base[Slot::Basic], Decimal(2500));
    EXPECT_EQ(picked.vatInCurrency.tax[Slot::Basic], Decimal(21));
    // A register without some of the fields leaves them empty.
    const Nalezy other = describeForPayment(company, Record(Zav2::table()).set(Zav2::kcs, 50));
    EXPECT_EQ(other.konecnafa, "");
    EXPECT_FALSE(other.zrusena);
    // This record has only its crown amount set, and with nothing paid the whole 50 is left to
    // pay.
    EXPECT_EQ(other.zaplatit, Decimal(50));
}

} // namespace
} // namespace kolt

/*
 * Tests how takeVatPayerAnswer merges the accounts that a VAT payer publishes into a partner's
 * account records, and that a long answer stays within bounds of memory and time. The fixture
 * builds the payer, each test builds the records, and the call changes that list in place, so the
 * tests look at the list they passed in.
 */
#include "base/bank_account.h"
#include "books/partners/partner_checks.h"
#include "company/keys/vat.h"
#include "platform/files.h"
#include "platform/registers/vat_payers.h"
#include "schema/partners.h"
#include "support/limits.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

struct VatPayerAnswers : TestCompany, testing::Test {
    VatPayerAnswers() { company.settingsOf(Scope::Company).set(lVrkTestDPHU, true); }

    /// A payer who publishes this many domestic accounts, all in use.
    static VatPayer payerWith(int accounts)
    {
        VatPayer payer{PayerReliability::Reliable};
        for (int number = 1; number <= accounts; ++number)
            payer.accounts.push_back({QString("%1/0100").arg(1000000000 + number * 11), Date(2020, 1, 1)});
        return payer;
    }

    Record partner = Record(Cisico::table()).set(Cisico::id, 7).set(Cisico::nazev, "Alfa");
};

TEST_F(VatPayerAnswers, PublishedAccountsAreAddedOnceAndAtMostAHundred)
{
    VatPayer payer = payerWith(3);
    payer.accounts.push_back({payer.accounts[0].number, Date(2019, 1, 1), Date(2019, 6, 1)}); // withdrawn before
    // The list starts with the second published account alone. The call flags that record where it
    // stands and appends the first and the third, so the expected order is 2, 1, 3, and the
    // repeated first number adds nothing.
    Records accounts{Record(Cisicobu::table()).set(Cisicobu::ucet, payer.accounts[1].number)};
    takeVatPayerAnswer(company, payer, partner, accounts);
    ASSERT_EQ(accounts.size(), 3);
    QStringList numbers;
    for (const Record& account : accounts) {
        numbers << account[Cisicobu::ucet];
        EXPECT_TRUE(account[Cisicobu::zverejnen]) << account[Cisicobu::ucet].toStdString();
    }
    EXPECT_EQ(numbers, QStringList({payer.accounts[1].number, payer.accounts[0].number, payer.accounts[2].number}));

    accounts.clear();
    takeVatPayerAnswer(company, payerWith(150), partner, accounts);
    EXPECT_EQ(accounts.size(), mostAddedAccounts);
}

// Four hundred published accounts once took two and a half minutes, growing with the cube of their number.
TEST_F(VatPayerAnswers, AnAnswerOfManyAccountsIsTakenAtOnce)
{
    const VatPayer payer = payerWith(400);
    EXPECT_BOUNDED(256 * megabyte, 5, [&] {
        Records accounts;
        // Indexes 1, 3 and so on to 399 give 200 records that hold an IBAN and no domestic number,
        // so they can be matched only through the IBAN. The other 200 published accounts are more
        // than one answer may add.
        for (int number = 1; number <= 400; number += 2)
            accounts.push_back(Record(Cisicobu::table()).set(Cisicobu::iban, ucet2iban(payer.accounts[number].number)));
        takeVatPayerAnswer(company, payer, partner, accounts);
        return accounts.size() == 200 + mostAddedAccounts;
    });
}

} // namespace
} // namespace kolt

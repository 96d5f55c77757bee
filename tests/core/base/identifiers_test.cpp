#include "base/bank_account.h"
#include "base/ico.h"
#include "support/testing.h"

using namespace kolt;

TEST(BankAccount, IsCheckedAndTurnedIntoAnIban)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"19-2000145399/0800", 0, "CZ6508000000192000145399"},
        {" 000000-0168540115 / 0600", 0, "CZ2806000000000168540115"},
        {"168540115", 0, ""},
        {"19-2000145398/0800", 2, ""},
        {"18-2000145399/0800", 2, ""},
        {"12345678901/0800", 1, ""},
        {"0000/0800", 1, ""},
        {"168540115/60", 1, ""},
        {"19-12000145399/0800", 1, ""},
        {"19-20OO145399/0800", 1, ""},
        {"19-2000145399/08O0", 1, ""},
        {"1234567-2000145399/0800", 1, ""},
        {"0000019-2000145399/0800", 0, "CZ6508000000192000145399"},
    };
    for (const auto& [account, fault, iban] : cases) {
        EXPECT_EQ(check_bank_account(account), fault) << account;
        EXPECT_EQ(ucet2iban(account), iban) << account;
        EXPECT_EQ(bankAccountFault(account).has_value(), fault != 0) << account;
    }
    EXPECT_EQ(bankAccountFault(" 19-2000145398/0800"), "Účet 19-2000145398/0800 nemá správné kontrolní číslice.");
    EXPECT_EQ(ucet2iban("5024990005/0900", "SK"), "SK7209000000005024990005");
    EXPECT_EQ(ucet2iban("5024990005/0900"), "CZ7409000000005024990005");
    // The IBAN that a number left gives its record: its own in place of another, none for a foreign number, and none
    // where the record holds the number's Slovak IBAN.
    for (const auto& [account, held, given] :
         {std::tuple{"19-2000145399/0800", "CZ6420100000002501129872", "CZ6508000000192000145399"},
          {"5024990005/0900", "sk72 0900 0000 0050 2499 0005", ""},
          {"5024990005/0900", "SK0000000000000000000000", "CZ7409000000005024990005"},
          {"168540115", "DE89370400440532013000", ""}})
        EXPECT_EQ(ibanOfNumber(account, held), given) << account << ' ' << held;
    // What a retyped number that gives no IBAN drops: the former number's own, Czech or Slovak, and nothing else.
    EXPECT_TRUE(isIbanOfNumber("19-2000145399/0800", "cz65 0800 0000 1920 0014 5399"));
    EXPECT_TRUE(isIbanOfNumber("5024990005/0900", "SK7209000000005024990005"));
    EXPECT_FALSE(isIbanOfNumber("125/0800", "CZ6508000000192000145399"));
    EXPECT_FALSE(isIbanOfNumber("168540115", "DE89370400440532013000"));
    EXPECT_FALSE(isIbanOfNumber("168540115", ""));
    for (const auto& [account, bic] : {std::pair{"19-2000145399/0800", "GIBACZPX"},
                                       {"2501129872/2010", "FIOBCZPP"},
                                       {"168540115", ""},
                                       {"168540115/9999", ""}})
        EXPECT_EQ(ucet2bic(account), bic) << account;
    EXPECT_TRUE(isValidIban("gb82 west 1234 5698 7654 32"));
    EXPECT_FALSE(isValidIban("GB83WEST12345698765432"));
    EXPECT_EQ(ibanFault(" GB83WEST12345698765432"), "IBAN GB83WEST12345698765432 nemá správné kontrolní číslice.");
    // Check digits run from 02 to 98: those that leave the remainder of their twin are refused all the same.
    for (const auto& [given, twin] : {std::pair{"GB99WEST12345698760082", "GB02WEST12345698760082"},
                                      {"GB00WEST12345698760021", "GB97WEST12345698760021"},
                                      {"GB01WEST12345698760003", "GB98WEST12345698760003"}}) {
        EXPECT_EQ(ibanFault(given), QString("IBAN %1 nemá správné kontrolní číslice.").arg(given));
        EXPECT_TRUE(isValidIban(twin)) << twin;
    }
    for (const char* misshapen :
         {"GB82", "82GBWEST12345698765432", "GB82-WEST-1234-5698-7654-32", "CZ65ž8000000192000145399"})
        EXPECT_TRUE(ibanFault(misshapen).value_or("").contains("nemá tvar mezinárodního čísla účtu")) << misshapen;
    EXPECT_EQ(printedIban("cz6508000000192000145399"), "CZ65 0800 0000 1920 0014 5399");
    EXPECT_EQ(printedIban("GB82 WEST 1234 5698 7654 32"), "GB82 WEST 1234 5698 7654 32");
    EXPECT_EQ(printedIban(""), "");
}

TEST(Ico, HasACheckDigit)
{
    for (const char* valid : {"25063677", "68407700", "25596641", "6947 "})
        EXPECT_TRUE(check_ico(valid)) << valid;
    for (const char* invalid : {"25063678", "", "2506367A", "250636770"})
        EXPECT_FALSE(check_ico(invalid)) << invalid;
}

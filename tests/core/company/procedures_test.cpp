/*
 * Checks the rules that company procedures apply to codes, dates and lists: the settings
 * catalogue, the business year, the next free code, variable symbols, restrictions and committee
 * members. Most tests are tables of inputs with expected results, run on a new TestCompany where a
 * database is needed.
 */
#include "company/business_year.h"
#include "company/codes.h"
#include "company/committees.h"
#include "company/keys/periods.h"
#include "company/restrictions.h"
#include "schema/code_lists.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <set>

namespace kolt {

namespace {

// Clears the table first, so centres that the company starts with cannot take a code or match a
// filter by chance.
void replaceCentres(Database& db, const QStringList& codes)
{
    db.remove(Cisstred::table());
    for (const QString& code : codes)
        db.insert(Record(Cisstred::table()).set(Cisstred::stred, code));
}

} // namespace

TEST(Catalogue, HasDistinctNamesAndCaptionsAndDefaultsThatFit)
{
    std::set<QString> captions;
    for (const SettingInfo* key : settingsCatalogue()) {
        SCOPED_TRACE(key->name.toStdString());
        // If two names differed in case alone, the lookup would return the same entry for both and
        // fail for one of them.
        EXPECT_EQ(findSetting(key->name.toLower()), key);
        EXPECT_TRUE(captions.insert(key->caption).second);
        // A default that its own shape trims, rounds or cuts would come back changed.
        EXPECT_TRUE(key->shape.fit(key->initial, key->caption) == key->initial);
    }
}

TEST(BusinessYear, IsTheCalendarYearUnlessTheCompanyHasItsOwn)
{
    TestCompany test;
    Company& company = test.company;
    company.oFConfig.set(cVrkRok, "2025").set(dVrkHospRokOd, Date(2024, 7, 1)).set(dVrkHospRokDo, Date(2025, 6, 30));
    // The company's own dates are filled in but not switched on, so 2025 counts from January. By
    // those dates both answers would be the opposite.
    EXPECT_TRUE(PatriDoHR(company, Date(2025, 12, 31)));
    EXPECT_TRUE(PredHR(company, Date(2024, 12, 31)));

    company.oFConfig.set(lVrkHospRok, true);
    EXPECT_TRUE(PatriDoHR(company, Date(2024, 7, 1)));
    EXPECT_FALSE(PredHR(company, Date(2024, 7, 1)));
    EXPECT_FALSE(PatriDoHR(company, Date(2025, 7, 1)));
    // An empty date lies in no business year.
    EXPECT_FALSE(PatriDoHR(company, Date()));

    // The argument shifts the months: with 6, the first is month 1 + 6 = 7, July, and January
    // comes seventh. Fourteen entries leave one before the twelve months and one after them.
    const auto periods = journalPeriods(6);
    ASSERT_EQ(periods.size(), 14);
    EXPECT_EQ(periods[1].code + periods[1].name, "01Červenec");
    EXPECT_EQ(periods[7].code + periods[7].name, "07Leden");
}

TEST(Codes, TheNextFreeOneSkipsThoseTaken)
{
    TestCompany test;
    replaceCentres(test.db, {"A09", "A10", "1"});
    // After A08 come A09 and A10, both taken, hence A11. An empty code starts at 1, also taken.
    // The number may grow (A100), stand before a suffix (20/X) or use up a leading blank, and
    // 99999 has no successor, so the result is empty.
    const std::pair<QString, QString> cases[] = {{"A08", "A11"},   {"", "2"},        {"A99", "A100"}, {"AB", "AB1"},
                                                 {"19/X", "20/X"}, {"  99", " 100"}, {"99999", ""}};
    for (const auto& [last, next] : cases)
        EXPECT_EQ(DejNejbl(test.db, Cisstred::table(), Cisstred::stred, last), next);

    Record stored = test.db.first(Cisstred::stred == "A09").value();
    // A stored record does not clash with itself; changed to A10, it clashes with the other
    // record.
    EXPECT_TRUE(Jedin(test.db, stored, Cisstred::stred));
    EXPECT_FALSE(Jedin(test.db, stored.set(Cisstred::stred, "A10"), Cisstred::stred));
}

TEST(Codes, AVariableSymbolIsAtMostTenDigits)
{
    for (const char* good : {"", " 0123456789 "})
        EXPECT_TRUE(Dej_Test_VS(good)) << good;
    for (const char* bad : {"12345678901", "FV1", "1 2", "-1"})
        EXPECT_FALSE(Dej_Test_VS(bad)) << bad;
}

TEST(Restrictions, CompareWholeCodesAlikeInMemoryAndInTheDatabase)
{
    TestCompany test;
    const QStringList codes = {"", "S1", "S10", "č"};
    replaceCentres(test.db, codes);
    // Blanks, case and a trailing comma in a list do not matter, and that comma does not admit the
    // empty code. Excluding S1 must leave S10 allowed, since whole codes are compared.
    const std::tuple<Restriction, QString, QStringList> cases[] = {
        {Restriction::None, "S1", codes},
        {Restriction::OnlyListed, " s10, Č,", {"S10", "č"}},
        {Restriction::OnlyListed, "", {}},
        {Restriction::ExceptListed, "S1", {"", "S10", "č"}},
    };
    for (const auto& [restriction, list, expected] : cases) {
        test.company.oUConfig.set(nVrkSkladyV, restriction).set(cVrkSkladyV, list);
        const AllowedCodes allowed = allowedWarehouses(test.company);
        for (const QString& code : codes) {
            EXPECT_EQ(allowed.allows(code), expected.contains(code));
            // Joining the filter with one code makes the database answer for that code alone, so
            // it can be held to the same expectation as allows().
            EXPECT_EQ(test.db.exists(Cisstred::stred == code && allowed.filter(Cisstred::stred)),
                      expected.contains(code));
        }
    }

    // A list of blanks and commas names no kind and so restricts nothing, unlike an empty
    // OnlyListed list above, which allows nothing.
    test.company.oUConfig.set(cVrkPokladP, "PP").set(cVrkPokladV, " , ");
    EXPECT_FALSE(allowedKinds(test.company, "POKLAD", "P").allows("PV"));
    EXPECT_TRUE(allowedKinds(test.company, "POKLAD", "V").allows("PV"));
}

TEST(Committees, KeepTheirMembersApart)
{
    TestCompany test;
    storeMembers(test.db, Committee::ApprovingBody, {"Rada"});
    storeMembers(test.db, Committee::Inventory, {"Starý"});
    // Storing replaces the earlier members of this committee alone, trims the names, drops empty
    // ones and keeps the order.
    storeMembers(test.db, Committee::Inventory, {"", " Zelená ", "Bílý"});
    EXPECT_EQ(dejclenlist(test.db, Committee::Inventory), (QStringList{"Zelená", "Bílý"}));
    EXPECT_EQ(dejclenlist(test.db, Committee::ApprovingBody), QStringList{"Rada"});
}

} // namespace kolt

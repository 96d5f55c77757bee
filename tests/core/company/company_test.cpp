#include "company/keys/edition.h"
#include "company/passwords.h"
#include "schema/system.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {

TEST(Settings, StoringKeepsWhatAnotherWorkstationChanged)
{
    TestCompany test;
    const auto other = test.anotherWorkstation();
    other->oFConfig.set(lVrkDanEvid, true).UlozKonfig();
    test.company.oFConfig.set(lVrkDanEvid, false).UlozKonfig(); // as it was: not a change
    EXPECT_TRUE((*test.anotherWorkstation())[lVrkDanEvid]);

    test.installation.oAConfig.set(cNazevProduktu, "Kolt, mzdy").UlozKonfig();
    EXPECT_EQ(Settings(test.installation.folder + "/kolt.ini")[cNazevProduktu], "Kolt, mzdy");
}

TEST(Users, LogInWithTheirPasswordAndGetTheirLevels)
{
    TestCompany test;
    const Id id = test.db.insert(Record(Vrkuser::table())
                                     .set(Vrkuser::jmeno, "Šárka")
                                     .set(Vrkuser::heslo, hashPassword("tajné"))
                                     .set(Vrkuser::uroven, level::read));
    test.db.insert(Record(Vrkprava::table()).set(Vrkprava::id_hlava, id).set(Vrkprava::oblast, "Banka"));
    EXPECT_FALSE(authenticate(test.db, "Šárka", "tajne"));
    EXPECT_FALSE(authenticate(test.db, "správce", ""));

    test.company.logIn(authenticate(test.db, "šárka", "tajné").value());
    const Rights& rights = test.company.oUPrava;
    EXPECT_TRUE(rights.Muzu_tam("Uct"));
    EXPECT_FALSE(rights.Muzu_tam("Uct", level::edit));
    EXPECT_FALSE(rights.Muzu_tam("BANKA"));
}

TEST(Messages, WaitForTheEndOfATransaction)
{
    TestCompany test;
    Transaction transaction(test.db);
    test.company.oMsg.Info("Hotovo.");
    EXPECT_THROW((void)test.company.oMsg.lAnoNe("Opravdu?"), std::logic_error);
    EXPECT_TRUE(test.messages.isEmpty());
    transaction.commit();
    EXPECT_EQ(test.messages, QStringList{"Hotovo."});
}

} // namespace kolt

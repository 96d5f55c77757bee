/*
 * Exercises a company's session from four sides: saving settings, logging in with rights, the
 * limit on the working date, and messages during a transaction. Each test builds its own
 * TestCompany. Records go straight into the database, and results are read back through the
 * session, another workstation or the list of shown messages.
 */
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
    // Both sessions exist before either one saves, so test.company still holds the old value.
    // Writing back all settings instead of the changed ones would turn the stored true into false;
    // a third session reads what was stored.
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
    // No level is set, so the column's default applies to Banka and must deny it, although the
    // user's general level allows reading.
    test.db.insert(Record(Vrkprava::table()).set(Vrkprava::id_hlava, id).set(Vrkprava::oblast, "Banka"));
    // An accent counts in the password, while the name is found below in another case.
    EXPECT_FALSE(authenticate(test.db, "Šárka", "tajne"));
    EXPECT_FALSE(authenticate(test.db, "správce", ""));

    test.company.logIn(authenticate(test.db, "šárka", "tajné").value());
    const Rights& rights = test.company.oUPrava;
    EXPECT_TRUE(rights.Muzu_tam("Uct"));
    EXPECT_FALSE(rights.Muzu_tam("Uct", level::edit));
    EXPECT_FALSE(rights.Muzu_tam("BANKA"));
}

TEST(Users, WhoseRightsGoByTheAgeOfRecordsCannotSetTheWorkingDateBeforeToday)
{
    TestCompany test;
    const Date today{2026, 2, 10};
    const struct {
        int defaultLevel;
        QString area;
        int areaLevel;
        bool limited;
    } cases[] = {
        {level::editAnyDate, "", 0, false},
        {level::read, "", 0, false},                               // edits nothing, so nothing to lift
        {level::editAnyDate, "Banka", level::editThisMonth, true}, // one register by the day is enough
        {level::read, "Poh1", level::editToday, true},
        {level::editThisMonth, "Fak1", level::all, true},
        {level::editToday, "Fak1", level::read, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(each.defaultLevel).arg(each.area).arg(each.areaLevel).toStdString());
        Record user = Record(Vrkuser::table()).set(Vrkuser::jmeno, "Eva").set(Vrkuser::uroven, each.defaultLevel);
        const Id id = test.db.insert(user);
        if (!each.area.isEmpty())
            test.db.insert(Record(Vrkprava::table())
                               .set(Vrkprava::id_hlava, id)
                               .set(Vrkprava::oblast, each.area)
                               .set(Vrkprava::uroven, each.areaLevel));
        const Rights rights(test.db, *test.db.find(Vrkuser::table(), id));
        // An empty error means that the date was accepted. 9 February is one day before today;
        // today and a later month must pass in all the cases.
        EXPECT_EQ(errorOf([&] { requireWorkingDate(rights, {2026, 2, 9}, today); }).isEmpty(), !each.limited);
        EXPECT_EQ(errorOf([&] { requireWorkingDate(rights, today, today); }), "");
        EXPECT_EQ(errorOf([&] { requireWorkingDate(rights, {2026, 3, 1}, today); }), "");
    }
    // Never stored: the level alone would limit the date, and the administrator's flag lifts that.
    const Record administrator =
        Record(Vrkuser::table()).set(Vrkuser::uroven, level::editToday).set(Vrkuser::spravce, true);
    EXPECT_EQ(errorOf([&] { requireWorkingDate(Rights(test.db, administrator), {2025, 1, 1}, today); }), "");
}

TEST(Messages, WaitForTheEndOfATransaction)
{
    TestCompany test;
    Transaction transaction(test.db);
    test.company.oMsg.Info("Hotovo.");
    // A question needs its answer at once, so it throws instead of waiting for the commit as the
    // notice does.
    EXPECT_THROW((void)test.company.oMsg.lAnoNe("Opravdu?"), std::logic_error);
    EXPECT_TRUE(test.messages.isEmpty());
    transaction.commit();
    EXPECT_EQ(test.messages, QStringList{"Hotovo."});
}

} // namespace kolt

/*
 * Follows user accounts through their life: saving, logging in, changing a password, demotion and
 * removal. Accounts are saved through one session and then tried out through another workstation
 * on the same company, so what counts is what was stored. Refusals are compared by their exact
 * text.
 */
#include "company/passwords.h"
#include "company/restrictions.h"
#include "company/users.h"
#include "schema/system.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {

namespace {

// Builds an account that is not stored yet, with the password "heslo" that the tests log in with.
UserAccount accountOf(const QString& name, bool administrator = false)
{
    UserAccount account;
    account.record.set(Vrkuser::jmeno, name).set(Vrkuser::spravce, administrator);
    account.newPassword = "heslo";
    return account;
}

} // namespace

TEST(Users, GetTheirLevelsAndRestrictionsAndTakeThemAlongWhenRemoved)
{
    TestCompany test;
    // The blanks around the name must be gone after saving, as the login below uses the bare name.
    UserAccount account = accountOf(" Šárka ");
    account.levels["Poklad"] = level::edit;
    // Restrictions are keyed by the address of the setting's description, so the key must come
    // from the setting itself.
    account.restrictions[&cVrkPokladP.info()] = "PP";
    const Id id = saveUser(test.company, account);

    const auto other = test.anotherWorkstation();
    other->logIn(authenticate(other->db, "Šárka", "heslo").value());
    EXPECT_TRUE(other->oUPrava.Muzu_tam("Poklad", level::edit));
    EXPECT_FALSE(other->oUPrava.Muzu_tam("Banka"));
    EXPECT_FALSE(allowedKinds(*other, "Poklad", "P").allows("PX"));
    EXPECT_EQ(errorOf([&] { saveUser(*other, accountOf("Vetřelec", true)); }), "Uživatele smí spravovat jen správce.");

    removeUser(test.company, id);
    EXPECT_FALSE(test.db.exists(Konfig::id_uziv == id));
    // The removed user had the only rights records made here, so the whole table must be empty.
    EXPECT_FALSE(test.db.exists(Vrkprava::table()));
}

TEST(Users, NeedADistinctNameAPasswordAndLevelsInRange)
{
    TestCompany test;
    const auto refusalOf = [&](const UserAccount& account) {
        return errorOf([&] { saveUser(test.company, account); });
    };
    EXPECT_EQ(refusalOf(accountOf(" ")), "Jméno uživatele nemůže být prázdné.");
    EXPECT_EQ(refusalOf(accountOf("SPRÁVCE")), "Uživatel SPRÁVCE už existuje.");
    UserAccount account = accountOf("Eva");
    account.levels["Uct"] = 101;
    EXPECT_EQ(refusalOf(account), "Úroveň práv musí být od 0 do 100.");
    // The level of 101 is still there, so this also fixes the order of the checks: the password
    // comes before the levels.
    account.newPassword.reset();
    EXPECT_EQ(refusalOf(account), "Heslo nemůže být prázdné.");
    // The one user left is the administrator that the company starts with; no refused account was
    // stored.
    EXPECT_EQ(test.db.count(Vrkuser::table()), 1);
}

TEST(Users, AChangedPasswordSurvivesAnEditThatBeganBefore)
{
    TestCompany test;
    // Loaded before the password changes, so this copy is out of date when it is saved below.
    // Saving it must not bring the old password back.
    const UserAccount edited = loadUser(test.company, saveUser(test.company, accountOf("Eva")));
    const auto eva = test.anotherWorkstation();
    eva->logIn(edited.record);
    EXPECT_EQ(errorOf([&] { changeOwnPassword(*eva, "jiné", "nové"); }), "Dosavadní heslo nesouhlasí.");
    changeOwnPassword(*eva, "heslo", "nové");

    saveUser(test.company, edited);
    EXPECT_TRUE(authenticate(test.db, "Eva", "nové"));
}

TEST(Users, TheLastAdministratorStays)
{
    TestCompany test;
    const Id self = test.company.user().id();
    UserAccount demoted = loadUser(test.company, self);
    // The logged-in user is the only administrator, so neither demotion nor removal may pass.
    demoted.record.set(Vrkuser::spravce, false);
    EXPECT_EQ(errorOf([&] { saveUser(test.company, demoted); }), "Firma musí mít alespoň jednoho správce.");
    EXPECT_EQ(errorOf([&] { removeUser(test.company, self); }), "Firma musí mít alespoň jednoho správce.");

    // With a second administrator the same demotion passes and takes effect at once in the open
    // session.
    const Id second = saveUser(test.company, accountOf("Eva", true));
    const auto stillLoggedIn = test.anotherWorkstation();
    saveUser(test.company, demoted);
    EXPECT_FALSE(test.company.oUPrava.isAdministrator());
    // This session began before the demotion, so the refusal must rest on the rights as they are
    // stored now, not as they were at login.
    EXPECT_EQ(errorOf([&] { removeUser(*stillLoggedIn, second); }), "Uživatele smí spravovat jen správce.");
}

} // namespace kolt

/*
 * Exercises the life of a company through its public calls: creating, listing, opening, attaching,
 * moving to a server and looking back at the file left behind. The fixture gives every test a
 * scratch location, a keychain held in memory and an Installation that plays one workstation.
 * Tests that need several workstations make more of them over the same keychain, so a password
 * kept by one is there for the others. The first fixture runs on whichever database the test run
 * uses, the second only where a server is around.
 */
#include "company/companies.h"
#include "company/company_folder.h"
#include "company/keys/edition.h"
#include "company/keys/identity.h"
#include "company/keys/vat.h"
#include "company/passwords.h"
#include "platform/files.h"
#include "schema/code_lists.h"
#include "schema/references.h"
#include "schema/system.h"
#include "store/locks.h"
#include "store/postgres.h"
#include "store/sqlite.h"
#include "store/store_error.h"
#include "support/memory_platform.h"
#include "support/scratch_database.h"
#include "support/testing.h"

#include <QDir>

namespace kolt {

namespace {

// The members are initialised in the order they are declared, and that order matters:
// workstation() reads scratch and keychain, and server() reads scratch, so both must come before
// installation and wanted.
class Companies : public testing::Test {
protected:
    explicit Companies(bool onServer = onPostgres()) : scratch(onServer) {}

    // Each name gets its own folder under the scratch one. Asking for the same name again gives a
    // fresh Installation over the same folder, which is how the tests imitate a restart. The clock
    // stands still at 10 March 2026, so names and messages made from it can be compared exactly,
    // and every question is answered with its preferred choice.
    Installation workstation(const QString& name)
    {
        return {scratch.folder() + '/' + name, [](const Message& message) { return message.preferred; },
                [] { return DateTime(Date(2026, 3, 10)); }, std::make_shared<MemoryDesktop>(), keychain};
    }

    /// The test server, when the tests run on it.
    std::optional<DatabaseServer> server() const
    {
        // An empty result also leaves wanted.server empty, and the company is then created as a
        // local file.
        if (!std::holds_alternative<DatabaseServer>(scratch.location()))
            return std::nullopt;
        DatabaseServer server = std::get<DatabaseServer>(scratch.location());
        // A known text, so that a test can look for it in the keychain and make sure it is absent
        // from server.json.
        server.password = "heslo-serveru";
        return server;
    }

    QStringList companyFolders() const
    {
        return QDir(installation.folder + "/companies").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    ScratchDatabase scratch;
    std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    Installation installation = workstation("first");
    NewCompany wanted{.name = "Žlutý kůň s.r.o.",
                      .ico = "25063677",
                      .vatPayer = false,
                      .taxRecords = true,
                      .administrator = {"Eva", "tajné"},
                      .server = server()};
};

/// Needs a server, and takes it also when the other tests run on SQLite.
class CompaniesOnServer : public Companies {
protected:
    CompaniesOnServer() : Companies(testServerIsAround()) {}

    // Skipping here keeps the test bodies from running, and they dereference server() without a
    // check.
    void SetUp() override
    {
        if (!testServerIsAround())
            GTEST_SKIP() << "needs the PostgreSQL server";
    }
};

} // namespace

// Follows one company from creation through login to leaving the list and coming back.
TEST_F(Companies, ANewOneIsListedAndOpensWithItsData)
{
    const ListedCompany listed = createCompany(installation, wanted);
    EXPECT_EQ(listedCompanies(installation), std::vector{listed});
    // The folder name comes from the company name: accents and capitals go, and each run of spaces
    // and dots becomes one hyphen, with none left at the end.
    EXPECT_EQ(companyFolders(), QStringList{"zluty-kun-s-r-o"});

    const auto company = openCompany(installation, listed.folder);
    EXPECT_TRUE(company->cUzivatel().isEmpty());
    // The administrator was created as "Eva"; the lower case here shows that the case of the login
    // name does not matter.
    company->logIn(authenticate(company->db, "eva", "tajné").value());
    EXPECT_TRUE(company->oUPrava.isAdministrator());
    EXPECT_TRUE((*company)[lVrkDanEvid]);
    EXPECT_FALSE((*company)[lVrkPlatceDph]);
    EXPECT_TRUE(company->db.exists(Ciscsk::table()));

    // The list is expected to show this new name once the company has been attached again, so
    // attaching must read it from the company's own data.
    company->oFConfig.set(cVrkFirma, "Bílý kůň").UlozKonfig();
    takeOffList(installation, listed.folder);
    EXPECT_TRUE(listedCompanies(installation).empty());
    attachCompany(installation, listed.folder);
    // The trailing slash spells the same folder differently; the list must still hold a single
    // entry.
    attachCompany(installation, listed.folder + '/');
    EXPECT_EQ(listedCompanies(installation),
              (std::vector<ListedCompany>{{listed.folder, "Bílý kůň", "25063677", true}}));
}

TEST_F(Companies, OneMadeBeforeTheEducationLevelsGetsThemWhenItIsOpened)
{
    const QString folder = createCompany(installation, wanted).folder;
    // Every count opens the company anew, and it is the opening that fills in missing levels.
    const auto count = [&] { return openCompany(installation, folder)->db.count(Query(Cisvzdel::table())); };
    const auto levels = count();
    // Without this, an empty table would satisfy the comparisons below as 0 equal to 0.
    ASSERT_GT(levels, 0);
    openCompany(installation, folder)->db.remove(Query(Cisvzdel::table()));
    EXPECT_EQ(count(), levels);
    // A second opening must not add the levels again, which would double the count.
    EXPECT_EQ(count(), levels); // once
}

TEST_F(Companies, AFailedCreationLeavesNothingBehind)
{
    const QString list = installation.folder + "/companies.json";
    // The list cannot be read as it is, so creation fails after the folder and its data have been
    // made, and all of that has to be undone.
    writeFile(list, "damaged"); // the very last step fails
    EXPECT_THROW(createCompany(installation, wanted), Error);
    EXPECT_EQ(readFile(list), "damaged");
    EXPECT_EQ(companyFolders(), QStringList());
    EXPECT_TRUE(keychain->kept.empty());

    // With the list gone the same request succeeds, so no remnant of the failed attempt stands in
    // its way.
    QFile::remove(list);
    EXPECT_NO_THROW(createCompany(installation, wanted));
}

TEST_F(Companies, AnExistingOneIsNeverOverwritten)
{
    const QString folder = createCompany(installation, wanted).folder;
    // On a server the second request collides through the database, which is the same one. With a
    // local file it has to be pointed at the existing folder, or it could pick another.
    if (!wanted.server)
        wanted.folder = folder;
    wanted.name = "Jiná";
    EXPECT_THROW(createCompany(installation, wanted), Error);
    EXPECT_EQ((*openCompany(installation, folder))[cVrkFirma], "Žlutý kůň s.r.o.");
    EXPECT_EQ(companyFolders().size(), 1);
}

TEST_F(CompaniesOnServer, APreparedDatabaseIsEmptyAgainAfterAFailure)
{
    // The database exists but is empty before the company is created, so a failure must empty it
    // and not remove it.
    openPostgres(*server(), Opening::New);
    wanted.administrator.password.clear();
    EXPECT_EQ(errorOf([&] { createCompany(installation, wanted); }), "Heslo nemůže být prázdné.");
    EXPECT_TRUE(openPostgres(*server(), Opening::Existing)->layout().columns.empty());

    wanted.administrator.password = "tajné";
    EXPECT_NO_THROW(createCompany(installation, wanted));
}

// Tries the refused and interrupted moves first, each of which must leave the company local, and
// then the one that succeeds.
TEST_F(CompaniesOnServer, AMovedOneIsSharedWithAnotherWorkstation)
{
    wanted.server.reset();
    const QString folder = createCompany(installation, wanted).folder;
    const auto move = [&](const Login& login, const Progress& progress = {}) {
        return errorOf([&] { moveToServer(installation, folder, login, *server(), progress); });
    };
    EXPECT_TRUE(move({"Eva", "jiné"}).contains("jen její správce"));
    {
        // Holds the company open only within this block; the moves below need it closed.
        const auto open = openCompany(installation, folder);
        EXPECT_EQ(move(wanted.administrator), "Firmu nelze přesunout, dokud ji má někdo otevřenou.");
    }
    // The error thrown from the progress callback breaks off the copying midway. The folder must
    // still lead to the local file, and the database started on the server must be gone.
    EXPECT_EQ(move(wanted.administrator, Progress([](qint64, qint64) { throw Error("Přerušeno."); })), "Přerušeno.");
    EXPECT_FALSE(CompanyFolder(folder).isOnServer());
    EXPECT_THROW(openPostgres(*server(), Opening::Existing), StoreError);

    ASSERT_EQ(move(wanted.administrator), "");
    EXPECT_FALSE(QFile::exists(folder + "/kolt.sqlite"));
    // The suffix is the installation's clock, 10 March 2026 at 00:00.
    EXPECT_TRUE(QFile::exists(folder + "/kolt.sqlite.presunuto-2026-03-10-0000"));
    EXPECT_FALSE(readFile(folder + "/server.json").contains("heslo-serveru"));
    ASSERT_EQ(keychain->kept.size(), 1);
    EXPECT_EQ(keychain->kept.begin()->second, "heslo-serveru");

    // The old file, given its name back, is refused under any name, and says where the company is.
    const QString back = scratch.folder() + "/back";
    QDir().mkpath(back);
    QFile::copy(folder + "/kolt.sqlite.presunuto-2026-03-10-0000", back + "/kolt.sqlite");
    EXPECT_EQ(
        errorOf([&] { openCompany(installation, back); }),
        QString("Tento soubor už není databází firmy: firma se z něj přesunula jinam.\nFirma byla 10.03.2026 "
                "00:00:00 přesunuta na databázový server %1, port %2, do databáze %3. Připojte ji odtamtud; tento "
                "soubor drží jen její stav z doby přesunu.")
            .arg(server()->host)
            .arg(server()->port)
            .arg(server()->database));

    Installation second = workstation("second");
    const ListedCompany attached = attachCompany(second, *server());
    EXPECT_EQ(errorOf([&] { attachCompany(second, *server()); }),
              "Tato databáze už je v seznamu jako firma Žlutý kůň s.r.o.");
    // A folder that leads to the server offers its server to the next company.
    Installation third = workstation("third");
    // Attached by folder and not by server details, so lastServer() can only have learnt them from
    // what the folder holds.
    attachCompany(third, folder);
    EXPECT_EQ(lastServer(third).host, server()->host);
    EXPECT_EQ(lastServer(third).port, server()->port);
    EXPECT_EQ(lastServer(third).user, server()->user);
    // Written through one workstation and read through the other, which proves that both reach the
    // same database.
    openCompany(second, attached.folder)->oFConfig.set(cVrkDic, "CZ25063677").UlozKonfig();
    EXPECT_EQ((*openCompany(installation, folder))[cVrkDic], "CZ25063677");
}

} // namespace kolt

namespace kolt {

TEST_F(CompaniesOnServer, AsksForAWrongPasswordAgainAndKeepsTheOneTaken)
{
    const QString database = server()->database;
    createCompany(installation, wanted);
    DatabaseServer eva = *server();
    eva.user = "eva_" + database;
    eva.password = "špatné";
    // The role gets a different password from the one in eva, so the first attempt to attach is
    // refused by the server itself.
    makeServerRole(eva.user, "správné", {database});

    Installation second = workstation("second");
    EXPECT_EQ(errorOf([&] { attachCompany(second, eva); }), "Databázový server odmítl jméno nebo heslo.");
    eva.password = "správné";
    const QString folder = attachCompany(second, eva).folder;
    EXPECT_EQ(lastServer(second).user, eva.user);

    // The keychain is shared, so clearing it forgets the password for every workstation, and the
    // new Installation has to ask.
    keychain->kept.clear();
    Installation restarted = workstation("second");
    QStringList asked;
    // The first answer is refused and the second accepted, hence exactly two prompts; only the
    // second mentions the refusal.
    QStringList answers{"překlep", "správné"};
    restarted.secrets.setPrompt([&](const QString& caption) -> std::optional<QString> {
        asked << caption;
        return answers.isEmpty() ? std::nullopt : std::optional(answers.takeFirst());
    });
    EXPECT_TRUE(openCompany(restarted, folder));
    ASSERT_EQ(asked.size(), 2);
    EXPECT_FALSE(asked[0].contains("odmítl"));
    EXPECT_TRUE(asked[1].startsWith("Databázový server odmítl jméno nebo heslo.\nHeslo k databázovému serveru eva_"));
    EXPECT_EQ(keychain->kept.begin()->second, "správné"); // the password that the server took

    keychain->kept.clear();
    // The kept password was cleared again and no prompt is set, so nothing can supply one. Opening
    // then gives an empty result and does not throw.
    Installation unanswered = workstation("second");
    EXPECT_FALSE(openCompany(unanswered, folder)); // as after Storno

    keychain->available = false;
    QStringList told;
    Installation without{scratch.folder() + "/third",
                         [&](const Message& message) {
                             told << message.text;
                             return message.preferred;
                         },
                         [] { return DateTime(Date(2026, 3, 10)); }, std::make_shared<MemoryDesktop>(), keychain};
    // Attaching twice in one run needs the password to be stored twice, yet the warning about the
    // unavailable keychain must appear once.
    takeOffList(without, attachCompany(without, eva).folder);
    attachCompany(without, eva);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("zeptá při každém spuštění"));
}

} // namespace kolt

namespace kolt {

// Marks a local file as moved, then checks that a normal opening is refused and that a read-only
// one leaves no trace on disk.
TEST_F(Companies, AMovedFileOpensOnlyToBeRead)
{
    wanted.server.reset();
    const QString folder = createCompany(installation, wanted).folder;
    const QString file = folder + "/kolt.sqlite";
    markMoved(DatabaseFile{file}, "Firma je jinde.");
    const QByteArray before = readFile(file);
    // A file renamed back from its moved name has no side files of its own.
    QFile::remove(file + ".locks");
    const auto files = [&] { return QDir(folder).entryList(QDir::Files | QDir::Hidden); };
    // Taken after the lock file is removed, so a lock file created by either opening would show up
    // as a difference.
    const QStringList filesBefore = files();

    EXPECT_EQ(errorOf([&] { openCompany(installation, folder); }),
              "Tento soubor už není databází firmy: firma se z něj přesunula jinam.\nFirma je jinde.");
    const auto company = openCompany(installation, folder, Opening::ReadOnly);
    company->logIn(authenticate(company->db, "Eva", "tajné").value());
    const int events = company->db.count(Zurnal::table());
    // Logging an event is passed over silently, unlike the direct writes below, which are refused
    // with a message. Otherwise an ordinary look at the company would fail on its own journal.
    company->oZurnal.udalost("Přihlášení");
    EXPECT_EQ(company->db.count(Zurnal::table()), events);
    EXPECT_EQ((*company)[cVrkFirma], "Žlutý kůň s.r.o.");

    const QString refused = "Firma je otevřena jen ke čtení, ze souboru se stavem z doby, kdy se přesunula jinam. Nic "
                            "se do něj nezapisuje; pracujte ve firmě tam, kam se přesunula.";
    EXPECT_EQ(errorOf([&] { company->oFConfig.set(cVrkDic, "CZ25063677").UlozKonfig(); }), refused);
    EXPECT_EQ(errorOf([&] { company->db.nextId(Cisstred::table()); }), refused);
    EXPECT_EQ(errorOf([&] {
                  Transaction transaction(company->db);
                  company->db.insert(Record(Cisstred::table()).set(Cisstred::stred, "10"));
                  transaction.commit();
              }),
              refused);
    EXPECT_EQ(company->db.count(Cisstred::table()), 0);
    Locks locks(company->db);
    EXPECT_TRUE(locks.tryRecord(Cisstred::table(), 1)) << "a look back opens records as anyone would";
    // Compared while the company is still open and the record lock is held, so neither may touch
    // the file or add another beside it.
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(files(), filesBefore) << "nothing is written beside the file";
}

} // namespace kolt

/*
 * Creates, opens, attaches and moves companies, each a folder whose data lie in a file there or on
 * a database server. New folders and databases are provisional: they are undone on the way out
 * unless keep() is called, which happens once the company works and is on the list. Opening on a
 * server runs through a password loop backed by the installation's secrets. A move copies the data
 * first, then points the folder to the server and only at the end retires the old file.
 */
#include "company/companies.h"

#include "base/text.h"
#include "company/company_folder.h"
#include "company/keys/edition.h"
#include "company/keys/identity.h"
#include "company/keys/server.h"
#include "company/keys/vat.h"
#include "company/passwords.h"
#include "company/starter_data.h"
#include "company/users.h"
#include "platform/files.h"
#include "schema/system.h"
#include "schema/tables.h"
#include "store/copy.h"
#include "store/locks.h"
#include "store/new_database.h"
#include "store/sqlite.h"
#include "store/store_error.h"

#include <QDir>
#include <QRegularExpression>

namespace kolt {

namespace {

/// A name that ends a sentence: "Žlutý kůň s.r.o." keeps its own stop, "Alfa" takes one.
QString withFinalStop(const QString& name)
{
    return name.endsWith('.') ? name : name + '.';
}

/// The folder of a company in the making. Without keep() it ends as it began.
class FolderInTheMaking : public CompanyFolder {
public:
    // Whether the folder existed must be noted before makeFolder creates it, because the
    // destructor may remove only a folder that was made here.
    explicit FolderInTheMaking(const QString& folder) : CompanyFolder(folder), m_existed(QFile::exists(path()))
    {
        // Throwing from the constructor means that the destructor does not run, so the company
        // already in the folder keeps its server link and files.
        if (holdsCompany())
            throw Refusal(QString("Ve složce %1 už firma je.").arg(path()));
        makeFolder(path());
    }

    // A copy would run the clean-up a second time, even after the original was kept.
    FolderInTheMaking(const FolderInTheMaking&) = delete;

    // Drops the server link first and then the folder, if it is new. QDir::rmdir removes only an
    // empty directory, so a folder that still holds files stays.
    ~FolderInTheMaking()
    {
        if (m_kept)
            return;
        forgetServer();
        if (!m_existed)
            QDir().rmdir(path());
    }

    void keep() { m_kept = true; }

private:
    bool m_existed;
    bool m_kept = false;
};

/// "Žlutý kůň s.r.o." gets "companies/zluty-kun-s-r-o" inside the installation's folder.
QString unusedFolder(const Installation& installation, const QString& companyName)
{
    static const QRegularExpression separators("[^a-z0-9]+");
    const QString name =
        withoutDiacritics(companyName).toLower().left(40).split(separators, Qt::SkipEmptyParts).join('-');
    const QString plain = installation.folder + "/companies/" + (name.isEmpty() ? "firma" : name);
    QString folder = plain;
    // A taken name is numbered from 2: "alfa", "alfa-2", "alfa-3".
    for (int number = 2; QFile::exists(folder); ++number)
        folder = plain + '-' + QString::number(number);
    return folder;
}

QString accountOf(const DatabaseServer& server)
{
    return QString("%1@%2:%3").arg(server.user, server.host, QString::number(server.port));
}

QString secretOf(const DatabaseServer& server)
{
    // The key holds user, host and port but not the database, so companies under the same account
    // on one server share a password.
    return "postgres/" + accountOf(server);
}

/// Keeps the password, and the server for the next company. Where the password cannot be kept, says so once.
void rememberServer(Installation& installation, const DatabaseServer& server)
{
    Settings& settings = installation.oAConfig;
    settings.set(lastServerHost, server.host).set(lastServerPort, server.port).set(lastServerUser, server.user);
    // The order of the conditions matters: an empty password is not stored at all, and the message
    // appears only if storing failed and the user has not been told before.
    if (!server.password.isEmpty() && !installation.secrets.store(secretOf(server), server.password) &&
        !settings[toldPasswordNotKept]) {
        Messages(installation.display)
            .Info("Heslo k databázovému serveru nelze na tomto počítači uchovat, protože v systému chybí úschovna "
                  "hesel. Kolt se na ně zeptá při každém spuštění.");
        settings.set(toldPasswordNotKept, true);
    }
    // Saved last, so that the server's address and the flag for the message are written together.
    settings.UlozKonfig();
}

/// A mistyped name, password or database is the user's to mend in the form, not an error to retry as it stands.
template <class Action>
auto asTyped(const Action& action)
{
    try {
        return action();
    } catch (const StoreError& error) {
        // Only these two faults become a Refusal; others pass through unchanged, with their fault
        // code intact.
        if (error.fault() == StoreFault::LoginRefused || error.fault() == StoreFault::Missing)
            throw Refusal(error.text());
        throw;
    }
}

void checkAddress(const DatabaseServer& server)
{
    if (server.host.trimmed().isEmpty() || server.database.trimmed().isEmpty() || server.user.trimmed().isEmpty())
        throw Refusal("Vyplňte adresu serveru, název databáze a jméno uživatele serveru.");
}

ListedCompany entryOf(const Company& company)
{
    return {company.sys_datapath1, company[cVrkFirma], company[cVrkIco], bool(company[lVrkDanEvid])};
}

/// Asks for the password again while the server refuses it, and keeps the one that it takes.
std::unique_ptr<Company> openOnServer(Installation& installation, const QString& folder, DatabaseServer server)
{
    Secrets& secrets = installation.secrets;
    // Kept apart from server.password, which changes in the loop, to tell later whether the
    // accepted password is a new one.
    const std::optional<QString> known = secrets.find(secretOf(server));
    server.password = known.value_or(QString()); // a server may need none
    for (;;) {
        QString refused;
        try {
            auto company = std::make_unique<Company>(installation, folder, server);
            // Reached only when the Company was constructed, so a password that the server refused
            // is not stored. One that came from the secrets is not written again.
            if (!server.password.isEmpty() && server.password != known)
                secrets.store(secretOf(server), server.password);
            return company;
        } catch (const StoreError& error) {
            if (error.fault() != StoreFault::LoginRefused)
                throw;
            refused = server.password.isEmpty() ? QString() : error.text(); // none was given yet
        }
        // Forgotten before asking, so that a user who gives up does not leave the refused password
        // behind for the next opening.
        secrets.forget(secretOf(server));
        const auto typed =
            secrets.ask(joinFilled({refused, "Heslo k databázovému serveru " + accountOf(server)}, "\n"));
        // Giving up is no error here: openCompany passes the null on, and attachCompany turns it
        // into a Refusal.
        if (!typed)
            return nullptr;
        server.password = *typed;
    }
}

void fill(Company& company, const NewCompany& wanted)
{
    // The login comes first, so that the settings and the starter data are written with the
    // administrator's rights and settings already in place.
    company.logIn(addFirstAdministrator(company.db, wanted.administrator.name, wanted.administrator.password));
    company.oFConfig.set(cVrkFirma, wanted.name.trimmed())
        .set(cVrkIco, wanted.ico.trimmed())
        .set(lVrkPlatceDph, wanted.vatPayer)
        .set(lVrkDanEvid, wanted.taxRecords)
        .UlozKonfig();
    addStarterData(company);
}

std::optional<ListedCompany> findOnList(const Installation& installation, const DatabaseServer& server)
{
    for (const ListedCompany& company : listedCompanies(installation)) {
        // Compares by where each listed folder leads, not by name, since two companies may be
        // called the same.
        if (CompanyFolder(company.folder).leadsTo(server))
            return company;
    }
    return std::nullopt;
}

} // namespace

ListedCompany createCompany(Installation& installation, const NewCompany& wanted)
{
    if (wanted.name.trimmed().isEmpty())
        throw Refusal("Název zpracovávané firmy nemůže být prázdný!");
    if (wanted.ico.trimmed().isEmpty())
        throw Refusal("IČO nemůže být prázdné!");
    if (wanted.server)
        checkAddress(*wanted.server);

    // The order of these locals matters. They are destroyed in reverse, so after a failure the
    // company closes its connection first, then the new database is given up, and the folder goes
    // last.
    FolderInTheMaking folder(wanted.folder.isEmpty() ? unusedFolder(installation, wanted.name) : wanted.folder);
    const Location location = wanted.server ? *wanted.server : folder.location();
    // The database is created with its tables before Company opens it through a connection of its
    // own.
    NewDatabase database = asTyped([&] { return NewDatabase(location, companyTables()); });
    Company company(installation, folder.path(), location);
    fill(company, wanted);
    if (wanted.server)
        folder.setServer(*wanted.server);
    putOnList(installation, entryOf(company));

    // From here on nothing is undone. Whatever may fail in making the company comes before this
    // line, and a failure to remember the server no longer costs the user the finished company.
    database.keep();
    folder.keep();
    if (wanted.server)
        rememberServer(installation, *wanted.server);
    return entryOf(company);
}

std::unique_ptr<Company> openCompany(Installation& installation, const QString& path, Opening opening)
{
    const CompanyFolder folder(path);
    const Location location = folder.location();
    const auto* server = std::get_if<DatabaseServer>(&location);
    if (server && opening == Opening::ReadOnly)
        throw Refusal("Jen ke čtení lze otevřít jen soubor firmy, která se z něj přesunula.");
    // Only the server branch can give null, when the user enters no password.
    auto company = server ? openOnServer(installation, folder.path(), *server)
                          : std::make_unique<Company>(installation, folder.path(), location, opening);
    // A read-only opening must not write to the file, and a company that has moved away must not
    // get back on the list through its old file.
    if (company && opening != Opening::ReadOnly) {
        completeFixedLists(*company);
        putOnList(installation, entryOf(*company));
    }
    return company;
}

ListedCompany attachCompany(Installation& installation, const QString& folder)
{
    const auto company = openCompany(installation, folder);
    // The opened company is needed just for its entry and closes again at the end of the function.
    if (!company)
        throw Refusal("Firma nebyla připojena, protože chybí heslo k databázovému serveru.");
    // The next company is offered the same server, as it is after a company attached by its address.
    if (const Location location = CompanyFolder(folder).location();
        const auto* server = std::get_if<DatabaseServer>(&location))
        rememberServer(installation, *server);
    return entryOf(*company);
}

ListedCompany attachCompany(Installation& installation, const DatabaseServer& server)
{
    checkAddress(server);
    // Checked before a folder is made, as a second folder leading to the same database would list
    // the company twice.
    if (const auto known = findOnList(installation, server))
        throw Refusal(QString("Tato databáze už je v seznamu jako firma %1").arg(withFinalStop(known->name)));

    // The company's name is not known until its database is open, so the folder is named after the
    // database.
    FolderInTheMaking folder(unusedFolder(installation, server.database));
    const auto company = asTyped([&] { return std::make_unique<Company>(installation, folder.path(), server); });
    // The link is written only after the server has let the company open; until then a failure
    // leaves just an empty folder to remove.
    folder.setServer(server);
    putOnList(installation, entryOf(*company));

    folder.keep();
    rememberServer(installation, server);
    return entryOf(*company);
}

void moveToServer(Installation& installation, const QString& path, const Login& administrator,
                  const DatabaseServer& server, const Progress& progress)
{
    const CompanyFolder folder(path);
    if (folder.isOnServer())
        throw Refusal("Firma už na serveru je.");
    checkAddress(server);
    // A company on a server was refused above, so the location must hold a file; std::get would
    // throw otherwise.
    const DatabaseFile file = std::get<DatabaseFile>(folder.location());

    {
        // This block ends before the file is marked and renamed, so that the source, its locks and
        // the target are closed by then.
        Database source(file, companyTables());
        const auto user = authenticate(source, administrator.name, administrator.password);
        // An unknown login and a user who is no administrator get the same answer.
        if (!user || !(*user)[Vrkuser::spravce])
            throw Refusal("Firmu smí přesunout jen její správce. Zkontrolujte jméno a heslo.");
        // The lock is held until the block ends, so nobody can open the company and change data
        // while they are being copied.
        Locks locks(source);
        if (!locks.tryCompany())
            throw Refusal("Firmu nelze přesunout, dokud ji má někdo otevřenou.");

        NewDatabase database = asTyped([&] { return NewDatabase(server, companyTables()); });
        Database target(server, companyTables());
        copyDatabase(source, target, progress);
        // Comes after the complete copy: if anything fails earlier, the folder still leads to the
        // file and the new database is not kept.
        folder.setServer(server);
        database.keep();
    }
    rememberServer(installation, server);
    // The file is marked only now that the folder leads to the server, so there is no moment at
    // which neither copy can be opened as the company.
    markMoved(file, QString("Firma byla %1 přesunuta na databázový server %2, port %3, do databáze %4. Připojte ji "
                            "odtamtud; tento soubor drží jen její stav z doby přesunu.")
                        .arg(installation.clock().toCzech(), server.host)
                        .arg(server.port)
                        .arg(server.database));
    folder.setMovedFileAside(installation.clock());
}

DatabaseServer lastServer(const Installation& installation)
{
    const Settings& settings = installation.oAConfig;
    // The password is left empty, as the settings do not hold it.
    return {.host = settings[lastServerHost], .port = settings[lastServerPort], .user = settings[lastServerUser]};
}

} // namespace kolt

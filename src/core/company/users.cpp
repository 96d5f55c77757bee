/*
 * Loads, saves and removes the accounts of users for an administrator, lets the logged-in user
 * change their password, and creates the first user. An account is spread over its record in
 * Vrkuser, rows of Vrkprava and settings of its own, which saveUser writes in one transaction.
 * Saving and removing lock the user table before they check anything, so that the checks still
 * hold when the change is written. What breaks a rule throws Refusal before the commit is reached.
 */
#include "company/users.h"

#include "company/company.h"
#include "company/passwords.h"
#include "company/restrictions.h"
#include "schema/system.h"
#include "store/locks.h"

namespace kolt {

namespace {

/// Asks the database, because another workstation may have taken the right away since the login.
void requireAdministrator(Company& company)
{
    if (!company.db.exists(Vrkuser::id == company.user().id() && Vrkuser::spravce))
        throw Refusal("Uživatele smí spravovat jen správce.");
}

void requireAnotherAdministrator(Database& database, Id besides)
{
    // With two administrators A and B, leaving out A finds B and passes; with A alone it throws.
    // The id 0 of a new user leaves out nobody.
    if (!database.exists(Vrkuser::id != besides && Vrkuser::spravce))
        throw Refusal("Firma musí mít alespoň jednoho správce.");
}

QString checkedName(Database& database, const QString& typed, Id user)
{
    // The blanks go first, so that neither the width nor the comparison counts them.
    const QString name = typed.trimmed();
    const int width = Vrkuser::table().info(Vrkuser::jmeno).shape.width;
    if (name.isEmpty())
        throw Refusal("Jméno uživatele nemůže být prázdné.");
    if (name.size() > width)
        throw Refusal(QString("Jméno uživatele může mít nejvýše %1 znaků.").arg(width));
    // Names that differ only in case clash, such as Novak and NOVAK. The user's own record is left
    // out, or saving an unchanged name would be refused.
    if (database.exists(upperOf(Vrkuser::jmeno) == name.toUpper() && Vrkuser::id != user))
        throw Refusal(QString("Uživatel %1 už existuje.").arg(name));
    return name;
}

QString checkedHash(const QString& password)
{
    if (password.isEmpty())
        throw Refusal("Heslo nemůže být prázdné.");
    return hashPassword(password);
}

int checkedLevel(int wanted)
{
    if (wanted < 0 || wanted > level::all)
        throw Refusal(QString("Úroveň práv musí být od 0 do %1.").arg(level::all));
    return wanted;
}

/// The stored password is never taken from the account, whose record may be older than its last change.
Record withChanges(Database& database, Record user, const UserAccount& account)
{
    user.copy(account.record, {Vrkuser::celejmeno, Vrkuser::spravce, Vrkuser::tester})
        .set(Vrkuser::jmeno, checkedName(database, account.record[Vrkuser::jmeno], user.id()))
        .set(Vrkuser::uroven, checkedLevel(account.record[Vrkuser::uroven]));
    // A new user without a password gets an empty text here, which checkedHash refuses. For an
    // existing user, no newPassword leaves the stored hash as it is.
    if (account.newPassword || user.id() == 0)
        user.set(Vrkuser::heslo, checkedHash(account.newPassword.value_or(QString())));
    return user;
}

void writeLevels(Database& database, Id user, const std::map<QString, int>& levels)
{
    // The map replaces all rows of the user: an area missing from it loses its row and falls back
    // to the default level.
    database.remove(Vrkprava::id_hlava == user);
    for (const auto& [area, level] : levels) {
        database.insert(Record(Vrkprava::table())
                            .set(Vrkprava::id_hlava, user)
                            .set(Vrkprava::oblast, area)
                            .set(Vrkprava::uroven, checkedLevel(level)));
    }
}

void writeRestrictions(Database& database, Id user, const std::map<const SettingInfo*, Value>& restrictions)
{
    Settings settings(database, user);
    for (const auto& [key, value] : restrictions)
        settings.setValue(*key, value);
    settings.UlozKonfig();
}

} // namespace

UserAccount::UserAccount() : record(Vrkuser::table()) {}

UserAccount loadUser(Company& company, Id id)
{
    requireAdministrator(company);
    UserAccount account;
    account.record = company.db.get(Vrkuser::table(), id);
    for (const Record& right : company.db.rowsOf(Vrkprava::table(), id))
        account.levels[right[Vrkprava::oblast]] = right[Vrkprava::uroven];
    const Settings settings(company.db, id);
    for (const SettingInfo* key : restrictionKeys())
        account.restrictions[key] = settings.value(*key);
    return account;
}

Id saveUser(Company& company, const UserAccount& account)
{
    Database& db = company.db;
    Locks locks(db);
    // Without the lock, two administrators taking the right from each other at once could each
    // still find the other one and leave none.
    locks.table(Vrkuser::table());
    requireAdministrator(company);

    const bool isNew = account.record.id() == 0;
    const Record stored = isNew ? Record(Vrkuser::table()) : db.get(Vrkuser::table(), account.record.id());
    Record user = withChanges(db, stored, account);
    if (!user[Vrkuser::spravce])
        requireAnotherAdministrator(db, user.id());

    Transaction transaction(db);
    if (isNew)
        db.insert(user);
    else
        db.update(stored, user);
    // After the insert, the record carries the id that the rows and settings of a new user need.
    writeLevels(db, user.id(), account.levels);
    writeRestrictions(db, user.id(), account.restrictions);
    transaction.commit();

    // Whoever changes their own account goes on with the new record, once it is committed.
    if (user.id() == company.user().id())
        company.logIn(user);
    return user.id();
}

void removeUser(Company& company, Id id)
{
    Database& db = company.db;
    Locks locks(db);
    locks.table(Vrkuser::table());
    requireAdministrator(company);
    // A sole administrator removing themselves is stopped here; where there is a second one, the
    // next check stops them.
    requireAnotherAdministrator(db, id);
    if (id == company.user().id())
        throw Refusal("Přihlášený uživatel nemůže vymazat sám sebe.");

    const Record user = db.get(Vrkuser::table(), id); // id 0 would stand for the company's own settings below
    Transaction transaction(db);
    db.remove(Konfig::id_uziv == user.id());
    db.remove(Vrkuser::table(), user.id());
    transaction.commit();
}

void changeOwnPassword(Company& company, const QString& oldPassword, const QString& newPassword)
{
    const Record user = company.db.get(Vrkuser::table(), company.user().id());
    if (!authenticate(company.db, user[Vrkuser::jmeno], oldPassword))
        throw Refusal("Dosavadní heslo nesouhlasí.");
    company.db.update(user, Record(user).set(Vrkuser::heslo, checkedHash(newPassword)));
}

Record addFirstAdministrator(Database& database, const QString& name, const QString& password)
{
    // No administrator exists yet who could hold the right, so an empty user table takes the place
    // of that check.
    KOLT_ASSERT(!database.exists(Vrkuser::table()));
    Record user(Vrkuser::table());
    user.set(Vrkuser::jmeno, checkedName(database, name, 0))
        .set(Vrkuser::heslo, checkedHash(password))
        .set(Vrkuser::spravce, true);
    database.insert(user);
    return user;
}

} // namespace kolt

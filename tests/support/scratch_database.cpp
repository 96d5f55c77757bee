/*
 * Gives each test a database of its own, either a file in a temporary folder or a database on the
 * test server, and drops it at the end. Work on the server as a whole, such as roles, sessions and
 * copies, goes through a short-lived connection to its own database. A filled database can be kept
 * under a name and taken again by a later scratch database, which saves building it anew. A kept
 * copy is a folder and, on the server, also a database, and both are needed to take it.
 */
#include "support/scratch_database.h"

#include "base/error.h"
#include "store/database.h"
#include "store/postgres.h"
#include "store/sql_writer.h"
#include "store/sqlite.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QUuid>

namespace kolt {

bool onPostgres()
{
    return QCoreApplication::arguments().contains("--postgres");
}

bool testServerIsAround()
{
    return !qEnvironmentVariable("KOLT_TEST_SERVER").isEmpty();
}

namespace {

QString testServer()
{
    const QString socket = qEnvironmentVariable("KOLT_TEST_SERVER");
    if (socket.isEmpty())
        programmingError("there is no test server: run this through scripts/with-postgres");
    return socket;
}

/// The server's own database, to create and drop others from.
std::unique_ptr<Connection> serverDatabase()
{
    return openPostgres({testServer(), 5432, "postgres", "kolt"}, Opening::Existing);
}

// Copies hidden entries too and descends into subfolders. QFile::copy never overwrites, so the
// target must not yet hold files of the same names.
void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else if (!QFile::copy(entry.filePath(), target))
            programmingError("cannot copy " + entry.filePath() + " to " + target);
    }
}

QString keptDatabase(const QString& name)
{
    return "kept_" + name;
}

} // namespace

std::unique_ptr<Connection> byHand(const Location& location)
{
    // Opening::Existing is asked for in both cases, as the store is expected to have made the
    // database already.
    if (const auto* file = std::get_if<DatabaseFile>(&location))
        return openSqlite(*file, Opening::Existing);
    return openPostgres(std::get<DatabaseServer>(location), Opening::Existing);
}

void makeServerRole(const QString& name, const QString& password, const QStringList& groups, ServerRole role)
{
    const auto server = serverDatabase();
    QString sql; // a password is a literal, which no parameter can stand for
    server->read(
        {"SELECT format(CASE WHEN EXISTS (SELECT FROM pg_roles WHERE rolname = $1) THEN 'ALTER ROLE %I PASSWORD %L' "
         "ELSE 'CREATE ROLE %I LOGIN PASSWORD %L' END, $1::text, $2::text)",
         {{name}, {password}},
         {{Type::Text}}},
        [&](Values& row) { sql = row[0].text(); });
    server->execute({sql});
    if (role == ServerRole::Administrator)
        server->execute({QString("ALTER ROLE %1 CREATEDB CREATEROLE").arg(quoted(name))});
    for (const QString& group : groups)
        server->execute({QString("GRANT %1 TO %2").arg(quoted(group), quoted(name))});
}

void revokeServerRole(const QString& group, const QString& name)
{
    serverDatabase()->execute({QString("REVOKE %1 FROM %2").arg(quoted(group), quoted(name))});
}

void endSessionsOf(const QString& name)
{
    // The second argument lets the server wait up to 5000 milliseconds for each session to end, so
    // that a test can count on it being gone.
    serverDatabase()->execute(
        {"SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE usename = $1", {{name}}});
}

namespace {

void runServerScript(const QString& action)
{
    // The same variable that serves as the host of connections is also the folder in which the
    // scripts restart, stop and start lie.
    if (QProcess::execute(testServer() + "/" + action) != 0)
        programmingError("the test server did not " + action);
}

} // namespace

void restartServer()
{
    runServerScript("restart");
}

void stopServer()
{
    runServerScript("stop");
}

void startServer()
{
    runServerScript("start");
}

// The file's path is taken from m_folder, which is declared before m_location and so exists by
// then.
ScratchDatabase::ScratchDatabase(bool postgres) : m_location(DatabaseFile{m_folder.filePath("kolt.sqlite")})
{
    // Id128 writes the identifier as 32 hexadecimal digits without braces or hyphens, so scratch
    // databases on one server do not collide.
    if (postgres)
        m_location = DatabaseServer{testServer(), 5432, "test_" + QUuid::createUuid().toString(QUuid::Id128), "kolt"};
}

ScratchDatabase::~ScratchDatabase()
{
    // An exception must not leave a destructor, as that would end the whole test program.
    try {
        Database::drop(m_location);
    } catch (const Error&) {
        // The server is thrown away with whatever stays in it.
    }
}

} // namespace kolt

namespace kolt {

void countFilledTables(const Location& location)
{
    const auto server = byHand(location);
    QStringList tables;
    // The names come back already quoted where they need it, so they can be joined into the
    // statements below as they are. The catalogue queried here is PostgreSQL's.
    server->read({"SELECT quote_ident(relname) FROM pg_class WHERE relkind = 'r' AND relnamespace = "
                  "current_schema()::regnamespace ORDER BY relname",
                  {},
                  {{Type::Text}}},
                 [&](Values& row) { tables << row[0].text(); });
    QStringList filled;
    // EXISTS stops at the first row found, so large tables cost no full count.
    for (const QString& table : tables)
        server->read({"SELECT EXISTS (SELECT FROM " + table + ")", {}, {{Type::Flag}}}, [&](Values& row) {
            if (row[0].flag())
                filled << table;
        });
    if (!filled.isEmpty())
        server->execute({"ANALYZE " + filled.join(", ")});
}

void ScratchDatabase::keepCopy(const QString& store, const QString& name) const
{
    // The copy is complete once it has its name, so that a run stopped half-way leaves nothing to be taken.
    const QString kept = QDir(store).filePath(name);
    const QString partial = kept + ".partial";
    // What a stopped run left under the partial name has to go first, or copying onto its files
    // would fail.
    QDir(partial).removeRecursively();
    copyFolder(folder(), partial);
    if (const auto* server = std::get_if<DatabaseServer>(&m_location)) {
        // A server that has had a company for a while knows what its tables hold; the copies keep that knowledge, so
        // that the first figures of a run are not taken before the server has counted anything.
        countFilledTables(m_location);
        const auto administrator = serverDatabase();
        administrator->execute({"DROP DATABASE IF EXISTS " + quoted(keptDatabase(name))});
        // PostgreSQL refuses to copy a template that has other sessions, which is why the database
        // must not be open anywhere and the statement runs from the server's own database.
        administrator->execute(
            {"CREATE DATABASE " + quoted(keptDatabase(name)) + " TEMPLATE " + quoted(server->database)});
    }
    // The old copy makes room only now, since the rename needs a free name.
    QDir(kept).removeRecursively();
    if (!QDir().rename(partial, kept))
        programmingError("cannot name the copy " + kept);
}

bool ScratchDatabase::takeCopy(const QString& store, const QString& name)
{
    const QString kept = QDir(store).filePath(name);
    if (!QFileInfo(kept).isDir())
        return false;
    // A kept folder can outlive the server that held its database, so the database is looked for
    // as well. Both checks come before anything is created, and a false result leaves this scratch
    // database untouched.
    if (const auto* server = std::get_if<DatabaseServer>(&m_location)) {
        const auto administrator = serverDatabase();
        bool there = false;
        administrator->read(
            {"SELECT count(*)::int FROM pg_database WHERE datname = $1", {{keptDatabase(name)}}, {{Type::Integer}}},
            [&](Values& row) { there = row[0].integer() > 0; });
        if (!there)
            return false;
        administrator->execute(
            {"CREATE DATABASE " + quoted(server->database) + " TEMPLATE " + quoted(keptDatabase(name))});
    }
    // For SQLite this is the whole copy, as the database file lies in the folder.
    copyFolder(kept, folder());
    return true;
}

} // namespace kolt

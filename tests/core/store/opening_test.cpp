/*
 * Opens databases in the states that a program may find them in: older, newer, damaged,
 * unreachable, in use, or with sessions ended under it. Most tests write through one Database,
 * disturb the place by hand or through an administrator's connection, and then compare the
 * StoreFault, the Czech message and the data that remained. Many run both on a file and on a
 * PostgreSQL server; those that make sense for one of them leave early on the other. A Database
 * made as a temporary closes at the end of its statement, which several tests rely on before they
 * open the same place again.
 */
#include "shop.h"

#include "store/copy.h"
#include "store/lock_table.h"
#include "store/locks.h"
#include "store/postgres.h"
#include "store/sql_writer.h"
#include "store/sqlite.h"
#include "store/store_error.h"

#include <QFileInfo>

#include <signal.h>
#include <sys/resource.h>

namespace kolt {

namespace {

/// How the database would run the query, when the server is told to prefer any index to reading the whole table.
QString planOf(Connection& connection, const Query& query)
{
    // The statement is built as the store would build it. Its text then gets a prefix and its
    // result columns are replaced, because the plan's rows have another shape than the query's.
    Statement plan = SqlWriter(connection.dialect()).select(query, {idColumn});
    if (onPostgres()) {
        // On tables of a few rows the server would read the whole table even with a fitting index.
        // The setting stays on for the rest of this connection's session.
        connection.execute({"SET enable_seqscan = off"});
        plan.sql = "EXPLAIN " + plan.sql;
        plan.results = {{Type::Text}};
    } else {
        plan.sql = "EXPLAIN QUERY PLAN " + plan.sql;
        // SQLite describes a step in four columns, the last of which is the readable text; on the
        // server there is one column. Taking the last one below serves both.
        plan.results = {{Type::Integer}, {Type::Integer}, {Type::Integer}, {Type::Text}};
    }
    QString steps;
    connection.read(plan, [&](Values& row) { steps += row.back().text() + '\n'; });
    return steps;
}

// Runs the action and returns the fault it was refused with, or nothing when it succeeded, so
// EXPECT_FALSE around it means success. Exceptions other than StoreError pass through and fail the
// test.
std::optional<StoreFault> faultOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const StoreError& error) {
        return error.fault();
    }
    return std::nullopt;
}

std::optional<StoreFault> faultOfOpening(const Location& location, const Table& table = Customer::table())
{
    // The count makes the opened database read the table as well, so a fault that shows only at
    // the first read is returned too. The database is closed again before the function returns.
    return faultOf([&] { Database(location, {&table}).count(table); });
}

/// The test server as its administrator, outside the company's database.
std::unique_ptr<Connection> administration(const ScratchDatabase& scratch)
{
    // Works for a server only: for a file std::get throws. The connection goes to another database
    // of the same server, so that endSessions, which picks sessions by the database's name, does
    // not end its own.
    DatabaseServer server = std::get<DatabaseServer>(scratch.location());
    server.database = "postgres";
    return openPostgres(server, Opening::Existing);
}

/// Ends every session of the scratch database, as a restart of the server does.
void endSessions(const ScratchDatabase& scratch)
{
    // The 5000 is how many milliseconds to wait for a session to be gone. Without waiting, the
    // next step of a test could still find it alive.
    administration(scratch)->execute({"SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity WHERE datname = $1",
                                      {{std::get<DatabaseServer>(scratch.location()).database}}});
}

/// Ends the session that holds the lock of a record, as the server's administrator may.
void endLockSession(const ScratchDatabase& scratch, const Table& table, Id id)
{
    // The server shows a 64-bit advisory key as two halves, the upper one in classid and the lower
    // one in objid, with objsubid 1. A key of 4294967298, which is 2 to the power of 32 plus 2,
    // would be looked for as 1 and 2.
    const std::int64_t key = LockTable::recordKey(table, id);
    const int ended = administration(scratch)->execute(
        {"SELECT pg_terminate_backend(pid, 5000) FROM pg_locks WHERE locktype = 'advisory' AND granted "
         "AND database = (SELECT oid FROM pg_database WHERE datname = $1) AND classid::bigint = $2::bigint "
         "AND objid::bigint = $3::bigint AND objsubid = 1",
         {{std::get<DatabaseServer>(scratch.location()).database},
          {QString::number(key >> 32)},
          {QString::number(key & 0xffffffff)}}});
    // If no session held the lock, the test would go on without the disturbance that it is about.
    KOLT_ASSERT(ended == 1);
}

// Opened for reading and writing, which keeps the rest of the file; opening for writing alone
// would cut it to nothing.
void overwrite(const QString& path, qint64 offset, const QByteArray& bytes)
{
    QFile file(path);
    KOLT_ASSERT(file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(bytes) == bytes.size());
}

} // namespace

TEST(Migration, AddsWhatIsMissingAndThenRefusesTheOlderProgram)
{
    const ScratchDatabase scratch;
    {
        // Still open while the newer table is tried, which needs a change of the database. The
        // change must wait until nobody else has it open, hence InUse.
        Database old(scratch.location(), {&OldCustomer::table()}, Opening::New);
        old.insert(Record(OldCustomer::table()).set(OldCustomer::code, "A"));
        EXPECT_EQ(faultOfOpening(scratch.location()), StoreFault::InUse);
    }
    {
        // An item refers to an order, yet its table is listed first: the order of the list must
        // not matter to the migration.
        Database db(scratch.location(), {&Item::table(), &Order::table(), &Customer::table()});
        // The old record is kept, and the field that it did not have reads as empty text.
        EXPECT_EQ(db.count(Customer::code == "A" && Customer::name == ""), 1);
        EXPECT_EQ(db.insert(Record(Order::table())), 1);
    }
    // Opening with the newer tables has marked the database, so the older declaration is now
    // refused, though it worked above.
    EXPECT_EQ(faultOfOpening(scratch.location(), OldCustomer::table()), StoreFault::NewerProgram);
    // Asking for a new database where one exists is refused and must not overwrite it.
    EXPECT_EQ(faultOf([&] { Database(scratch.location(), {}, Opening::New); }), StoreFault::AlreadyExists);
    if (!onPostgres()) {
        // A file is copied before it is changed. The copy still has the old layout, so the older
        // program can open it.
        EXPECT_FALSE(faultOfOpening(DatabaseFile{scratch.folder() + "/kolt.sqlite.backup-1"}, OldCustomer::table()));
    }
}

// A program of the first format keeps every lock of a company's file in one side file, and would not see the records'
// locks of a later one: the file is raised to the later format only while nobody else has it open.
TEST(Migration, RaisesAFileOfTheFirstFormatOnlyWhileNobodyElseHasItOpen)
{
    if (onPostgres())
        GTEST_SKIP() << "the format of the locks' side files is a company file's";
    const ScratchDatabase scratch;
    const auto& file = std::get<DatabaseFile>(scratch.location());
    // Opens a connection for every reading, so the value comes from the file and not from a
    // Database that is still open.
    const auto format = [&] {
        QString value;
        openSqlite(file, Opening::Existing)
            ->read({"SELECT value FROM kolt_meta WHERE name = 'format'", {}, {{Type::Text}}},
                   [&](Values& row) { value = row.front().text(); });
        return value;
    };
    {
        Database other(scratch.location(), {&Customer::table()}, Opening::New);
        EXPECT_EQ(format(), "2");
        // Puts the format back by hand while another workstation is open. The next opening would
        // have to raise it and is refused instead.
        openSqlite(file, Opening::Existing)->execute({"UPDATE kolt_meta SET value = '1' WHERE name = 'format'"});
        EXPECT_EQ(faultOfOpening(scratch.location()), StoreFault::InUse);
    }
    // The refused opening has left the format as it was.
    EXPECT_EQ(format(), "1");
    // With the other one closed, the same opening raises the format.
    Database db(scratch.location(), {&Customer::table()});
    EXPECT_EQ(format(), "2");
    EXPECT_TRUE(QFileInfo::exists(file.path + ".locks"));
}

TEST(Migration, FindsAnIndexWhoseNameIsLongerThanAServerKeeps)
{
    const ScratchDatabase scratch;
    // The server cuts a name to 63 bytes. The next opening must recognise the index under the
    // shortened name; if it took the index for missing, it would try to create it again.
    Database(scratch.location(), {&Balance::table()}, Opening::New).insert(Record(Balance::table()));
    EXPECT_EQ(Database(scratch.location(), {&Balance::table()}).count(Balance::table()), 1);
}

TEST(Migration, DropsTheIndexesThatATableNoLongerDeclares)
{
    const ScratchDatabase scratch;
    // Opened with the customers too, whose table the second opening leaves out, and closed at the
    // end of the statement.
    Database(scratch.location(), {&Delivery::table(), &Customer::table()}, Opening::New)
        .insert(Record(Delivery::table()).set(Delivery::promised, Date(2026, 3, 10)));
    Database later(scratch.location(), {&LaterDelivery::table()});
    // The index is gone but the data are not: the search still finds the record.
    EXPECT_EQ(later.count(LaterDelivery::promised == Date(2026, 3, 10)), 1);
    const QStringList indexes = byHand(scratch.location())->layout().indexes;
    // An index that the later table still declares stays, while the two it no longer declares are
    // dropped.
    EXPECT_TRUE(indexes.contains("delivery_by_delivered"));
    EXPECT_FALSE(indexes.contains("delivery_by_promised"));
    EXPECT_FALSE(indexes.contains("delivery_over_late"));
    EXPECT_TRUE(indexes.contains("customer_by_name")) << "a table that the program does not open keeps its own";
}

TEST(Migration, IndexesAConditionOnTheFieldsOfARecordOnce)
{
    const ScratchDatabase scratch;
    const Tables tables{&Delivery::table()};
    Database db(scratch.location(), tables, Opening::New);
    const auto deliver = [&](Date promised, Date delivered) {
        return db.insert(
            Record(Delivery::table()).set(Delivery::promised, promised).set(Delivery::delivered, delivered));
    };
    // One delivery in time, one a day late, one with no promised date and one not delivered yet.
    // An empty Date() stands for the missing date.
    const Id onTime = deliver(Date(2026, 3, 10), Date(2026, 3, 9));
    const Id late = deliver(Date(2026, 3, 10), Date(2026, 3, 11));
    const Id unpromised = deliver(Date(), Date(2026, 3, 1));
    const Id undelivered = deliver(Date(2026, 3, 10), Date());
    const auto connection = byHand(scratch.location());
    EXPECT_TRUE(connection->layout().indexes.contains("delivery_over_late"));

    // A second workstation finds the index and has nothing to add, which it could not while the company is open.
    Database second(scratch.location(), tables);
    // The first half needs the promised date to be set: any delivery date is later than an empty
    // one, so the delivery with no promise would otherwise count as late.
    const Filter lateOrUnpromised =
        (Delivery::delivered > Delivery::promised && Delivery::promised != Date()) || Delivery::promised == Date();
    EXPECT_EQ(second.ids(Query(Delivery::table()).where(lateOrUnpromised).orderBy(Delivery::id)),
              (Ids{late, unpromised}));
    // Negating the condition gives the delivery in time and the undelivered one. An empty date
    // compares as earlier than any other and not as unknown, which would leave the undelivered one
    // out of both answers. The delivery without a promise counts as later here, so it is missing.
    EXPECT_EQ(second.ids(!(Delivery::delivered > Delivery::promised)), (Ids{onTime, undelivered}));

    // A correct answer says nothing of how it was found, so the plan has to name the index.
    const QString steps = planOf(*connection, Query(Delivery::table()).where(lateOrUnpromised));
    EXPECT_TRUE(steps.contains("delivery_over_late")) << steps.toStdString();
}

TEST(Migration, IndexesAnAmountComputedFromTheFieldsOfARecord)
{
    const ScratchDatabase scratch;
    Database db(scratch.location(), {&Balance::table()}, Opening::New);
    const auto balance = [&](int opening, int closing) {
        return db.insert(Record(Balance::table())
                             .set(Balance::opening_balance_of_the_year, Decimal(opening))
                             .set(Balance::closing_balance_of_the_year, Decimal(closing)));
    };
    // The three differ by 150, 0 and -20, so ordering by the movement reverses the order in which
    // they were inserted.
    const Id rose = balance(100, 250);
    const Id stayed = balance(300, 300);
    const Id fell = balance(0, -20);
    const Term movement = Term(Balance::closing_balance_of_the_year) - Balance::opening_balance_of_the_year;
    // Records with an equal movement are ordered by their ids. Without that, a page that continues
    // after such a record could skip its equals or repeat them.
    const Query byMovement = Query(Balance::table()).orderBy(movement).orderBy(idColumn);
    EXPECT_EQ(db.ids(byMovement), (Ids{fell, stayed, rose}));

    // The same movement of 0 as the record that serves as the anchor, but a higher id, as it was
    // inserted later.
    const Id alsoStayed = balance(10, 10);
    const auto idsOf = [](const Records& records) {
        Ids ids;
        for (const Record& record : records)
            ids.push_back(record.id());
        return ids;
    };
    const Record anchor = *db.find(Balance::table(), stayed);
    // After the anchor comes first its equal with the higher id and then the greater movement.
    EXPECT_EQ(idsOf(db.pageAfter(byMovement, anchor, 60)), (Ids{alsoStayed, rose}));
    // Reversing turns both orderings round, so the equal record with the higher id lies before the
    // anchor and is not on the page.
    EXPECT_EQ(idsOf(db.pageAfter(byMovement.reversed(), anchor, 60)), (Ids{fell}));

    const auto connection = byHand(scratch.location());
    // The condition, the ordering and the limit all rest on the computed amount, which the index
    // must serve.
    const QString steps = planOf(*connection, byMovement.where(movement > Decimal(0)).limit(60));
    EXPECT_TRUE(steps.contains("balance_over_movement")) << steps.toStdString();
}

TEST(Opening, SaysWhatIsWrongWithAFile)
{
    // Asks for a file even when the tests run on a server, so the path can be taken from the
    // location.
    const ScratchDatabase scratch(false);
    const QString path = std::get<DatabaseFile>(scratch.location()).path;
    EXPECT_EQ(faultOfOpening(scratch.location()), StoreFault::Missing);
    // SQLite creates a missing file by default; an opening that finds none must not leave an empty
    // one behind.
    EXPECT_FALSE(QFile::exists(path));

    Database(scratch.location(), {&Customer::table()}, Opening::New).insert(Record(Customer::table()));
    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_EQ(faultOfOpening(scratch.location()), StoreFault::ReadOnly);
    // The right to write is given back before the file is overwritten, which needs it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // The first 4096 bytes are spared, and the header with them, so the file is still known as the
    // program's own and is reported as damaged.
    overwrite(path, 4096, QByteArray(QFileInfo(path).size() - 4096, 'x'));
    EXPECT_EQ(faultOfOpening(scratch.location()), StoreFault::Damaged);
    // Four bytes at offset 68 of the header. The rest is still damaged from the step before, yet a
    // file of another application must be told as foreign and not as damaged. Then the beginning
    // is overwritten as well, and the file is no SQLite database at all.
    overwrite(path, 68, "Else"); // the id of the application
    EXPECT_EQ(faultOfOpening(scratch.location()), StoreFault::Foreign);
    overwrite(path, 0, "a letter to the tax office");
    EXPECT_EQ(faultOfOpening(scratch.location()), StoreFault::Foreign);

    EXPECT_TRUE(isNetworkFileSystem("cifs") && !isNetworkFileSystem("ext4"));
    // A host that begins with a slash is taken for a folder of local sockets. Nothing listens in
    // this one, so the server is unreachable without any network being involved.
    EXPECT_EQ(faultOfOpening(DatabaseServer{scratch.folder(), 5432, "kolt", "kolt"}), StoreFault::Unreachable);
}

TEST(Saving, OnAFullDiskChangesNothing)
{
    const ScratchDatabase scratch(false);
    Database db(scratch.location(), {&Customer::table()}, Opening::New);
    // All 5000 records go in one transaction. Their names alone take 5000 times 20, that is 100
    // 000 bytes, so the file cannot stay within the limit set below.
    const auto save = [&] {
        Transaction transaction(db);
        for (int i = 0; i < 5000; ++i)
            db.insert(Record(Customer::table()).set(Customer::name, QString(20, 'x')));
        transaction.commit();
    };
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers the soft limit only; the hard one is kept, or the usual limit could not be set again.
    const rlimit tight{100'000, usual.rlim_max};
    // By default this signal ends the process when a file grows past the limit. When it is
    // ignored, the write fails with an error that the store can report.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto fault = faultOf(save);
    // Restored before anything is checked: the limit holds for the whole process, and the save at
    // the end needs the room.
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_EQ(fault, StoreFault::DiskFull);
    EXPECT_EQ(db.count(Customer::table()), 0);
    // The same open database must be able to save once there is room again.
    EXPECT_FALSE(faultOf(save));
}

TEST_F(Shop, ALostConnectionChangesNothingAndComesBackWithItsLocks)
{
    if (!onPostgres())
        return; // a file has no connection to lose
    Locks locks(db);
    // Taken before the connection is cut, so that the end of the test can ask whether the lock
    // came back.
    ASSERT_TRUE(locks.tryRecord(Order::table(), 1));
    const auto save = [&](bool cut) {
        Transaction transaction(db);
        addCustomer("first");
        if (cut)
            endSessions(scratch);
        // The first insert was made on the session that has just ended and is lost with it. This
        // one must not quietly go on over a new connection, or half of the work would be saved.
        addCustomer("second");
        transaction.commit();
    };
    EXPECT_EQ(errorOf([&] { save(true); }),
              "Spojení s databázovým serverem se přerušilo. Nic nebylo změněno; zkuste to znovu.");
    EXPECT_EQ(names(Customer::table()), QStringList()); // connected again
    endSessions(scratch); // with no transaction under way, the next statement connects again by itself
    save(false);
    EXPECT_EQ(names(Customer::table()), QStringList({"first", "second"}));
    Database elsewhere(scratch.location(), tables);
    // A second workstation cannot take the lock, so the first one has it again after both cuts.
    EXPECT_FALSE(Locks(elsewhere).tryRecord(Order::table(), 1));
}

TEST_F(Shop, ALockSessionThatTheServerEndedIsTakenAgainOrTheWorkRefused)
{
    if (!onPostgres())
        return; // a file has no sessions
    // Opened before any lock session is ended, to play the other workstation that may take the
    // record meanwhile.
    Database elsewhere(scratch.location(), tables);
    Locks locks(db);
    ASSERT_TRUE(locks.tryRecord(Order::table(), 1));
    const auto save = [&](const QString& name) {
        Transaction transaction(db);
        addCustomer(name);
        transaction.commit();
    };
    // Ends the session of the lock, while the record is free for anybody until the next piece of
    // work starts.
    endLockSession(scratch, Order::table(), 1);
    save("first"); // the lock is ours again before the work begins
    EXPECT_FALSE(Locks(elsewhere).tryRecord(Order::table(), 1));

    endLockSession(scratch, Order::table(), 1);
    {
        // Lives to the end of the block, where the other workstation's lock is released; only then
        // can the save after it take the record back.
        Locks theirs(elsewhere);
        ASSERT_TRUE(theirs.tryRecord(Order::table(), 1));
        EXPECT_EQ(faultOf([&] { save("second"); }), StoreFault::Busy);
        // Reading is refused too, not just saving.
        EXPECT_EQ(faultOf([&] { names(Customer::table()); }), StoreFault::Busy) << "nothing goes on without the lock";
    }
    save("third");
    // The second name is missing because its save was refused as a whole.
    EXPECT_EQ(names(Customer::table()), QStringList({"first", "third"}));
    EXPECT_FALSE(Locks(elsewhere).tryRecord(Order::table(), 1));
}

TEST_F(Shop, ACommitOnLocksThatDiedUnderItIsRefused)
{
    if (!onPostgres())
        return; // a file has no sessions
    Database elsewhere(scratch.location(), tables);
    Locks edit(db);
    ASSERT_TRUE(edit.tryRecord(Order::table(), 1));
    const auto save = [&](bool lockingMore, bool takenMeanwhile) {
        Transaction transaction(db);
        // A set of locks that hangs on the edit's one, whose lock on record 1 it does not own.
        Locks run(&edit);
        ASSERT_TRUE(run.tryRecord(Order::table(), 2)); // as a run over many documents locks them
        addCustomer("lost");
        // Ends the session after the work was done but before the commit. Both locks go with it,
        // the edit's and the run's.
        endLockSession(scratch, Order::table(), 1);
        // Belongs to the call, so that the other workstation's lock is released when the exception
        // leaves it, and the next round starts with the record free.
        Locks theirs(elsewhere);
        if (takenMeanwhile) {
            ASSERT_TRUE(theirs.tryRecord(Order::table(), 1));
        }
        // The answer is ignored because the loss has to come out as an exception, either here or
        // at the commit.
        if (lockingMore)
            (void)run.tryRecord(Order::table(), 3);
        transaction.commit();
    };
    for (const bool lockingMore : {false, true}) {
        SCOPED_TRACE(lockingMore ? "locking more" : "committing");
        // Nobody took the record, yet the transaction must not simply lock it again and commit: in
        // the gap another workstation could have changed it. If it is held by another one, the
        // fault is Busy instead.
        EXPECT_EQ(faultOf([&] { save(lockingMore, false); }), StoreFault::ConnectionLost);
        EXPECT_EQ(faultOf([&] { save(lockingMore, true); }), StoreFault::Busy);
        // No customer from any of the refused calls was saved. The other workstation has let go by
        // now, so the edit can have its lock again.
        EXPECT_EQ(names(Customer::table()), QStringList());
        EXPECT_FALSE(Locks(elsewhere).tryRecord(Order::table(), 1)) << "taken again for the edit";
        // The run ended with the refused call, so its record 2 must be free.
        EXPECT_TRUE(Locks(elsewhere).tryRecord(Order::table(), 2)) << "the run's own went with it";
    }
}

TEST(Opening, EveryMemberOfTheCompanysGroupWorksInIt)
{
    if (!onPostgres())
        return; // a file has no logins
    const ScratchDatabase scratch;
    Database(scratch.location(), {&OldCustomer::table()}, Opening::New);
    // Gives the company's server under another login. The database's name is added to the user's
    // name so that roles of other test databases do not collide with it.
    const auto login = [&](const QString& name, const QString& password = "heslo") {
        DatabaseServer server = std::get<DatabaseServer>(scratch.location());
        server.user = name + server.database; // roles are the whole server's
        server.password = password;
        return server;
    };
    // The group is named like the company's database.
    const QString group = std::get<DatabaseServer>(scratch.location()).database;
    makeServerRole(login("jana").user, "heslo", {group});
    makeServerRole(login("petr").user, "heslo", {group});
    // A login that the server knows but that belongs to no group of the company.
    makeServerRole(login("host").user, "heslo");

    const Tables later{&Customer::table(), &Order::table()}; // a newer program adds a field and a table
    // One member adds the field and the table as she opens the database. Another one then writes
    // into that table, so what one member creates has to belong to the whole group.
    Database(login("jana"), later).insert(Record(Customer::table()).set(Customer::name, "Alfa"));
    Database petr(login("petr"), later);
    EXPECT_EQ(petr.count(Customer::name == "Alfa"), 1);
    EXPECT_EQ(petr.insert(Record(Order::table())), 1);

    // A wrong password and an unknown name are told alike. The login outside the group gets
    // further and is refused the access, which is another fault.
    EXPECT_EQ(faultOfOpening(login("jana", "jiné")), StoreFault::LoginRefused);
    EXPECT_EQ(faultOfOpening(login("nikdo")), StoreFault::LoginRefused);
    EXPECT_EQ(faultOfOpening(login("host")), StoreFault::AccessRefused);
    // The server applies the limit when a connection is made, so the workstation already open goes
    // on while a new one is refused.
    administration(scratch)->execute({"ALTER ROLE " + quoted(login("petr").user) + " CONNECTION LIMIT 0"});
    EXPECT_EQ(faultOfOpening(login("petr")), StoreFault::TooManyConnections);
    administration(scratch)->execute({"ALTER ROLE " + quoted(login("petr").user) + " CONNECTION LIMIT 1"});
    EXPECT_EQ(faultOfOpening(login("petr")), StoreFault::TooManyConnections) << "a workstation needs two";
}

TEST(Opening, OnlyAMemberOfTheCompanysGroupWritesAndAnOutsiderIsToldWhichGroup)
{
    if (!onPostgres())
        return; // a file has no logins
    const ScratchDatabase scratch;
    Database(scratch.location(), {&Customer::table()}, Opening::New);
    DatabaseServer server = std::get<DatabaseServer>(scratch.location());
    const QString group = server.database;
    server.user = "petr" + server.database; // roles are the whole server's
    server.password = "heslo";
    makeServerRole(server.user, "heslo", {group});
    // Takes a reference that a temporary cannot bind to, which is why a later call passes a
    // database through a dereferenced unique_ptr.
    const auto insert = [](Database& database) {
        Transaction transaction(database);
        database.insert(Record(Customer::table()).set(Customer::name, "Alfa"));
        transaction.commit();
    };
    const QString whichGroup =
        QString("\nUživatel serveru %1 není členem skupiny %2, které firma na serveru patří. Správce "
                "serveru ho do ní přidá příkazem GRANT %2 TO %1.")
            .arg(server.user, group);
    const QString outside = "Do databáze firmy nelze zapisovat. Zkontrolujte přístupová práva." + whichGroup;
    const QString refused =
        "Databázový server nepovolil přístup k datům firmy. Zkontrolujte přístupová práva." + whichGroup;

    // Petr's workstation stays connected while the administrator takes him out of the group.
    Database petr(server, {&Customer::table()});
    insert(petr);
    // Takes effect on the open session as well: the next write is refused although the connection
    // never broke.
    administration(scratch)->execute({"REVOKE " + quoted(group) + " FROM " + quoted(server.user)});
    EXPECT_EQ(errorOf([&] { insert(petr); }), outside);
    EXPECT_EQ(petr.count(Customer::table()), 1);
    // A record by somebody else, so that the next count proves a fresh read: it must give 2.
    Database(scratch.location(), {&Customer::table()}).insert(Record(Customer::table()));

    // He still reads, until the administrator ends his sessions: connected again by itself, his workstation is told
    // at once why it reads nothing more either.
    EXPECT_EQ(petr.count(Customer::table()), 2);
    // The automatic reconnection is a new login and is judged by the rights he has now.
    endSessions(scratch);
    EXPECT_EQ(errorOf([&] { petr.count(Customer::table()); }), refused);

    // Connected again, he is outside from the start, and told the same as soon as he reads.
    EXPECT_EQ(errorOf([&] { insert(*std::make_unique<Database>(server, Tables{&Customer::table()})); }), refused);
    // The same command that the message recommends.
    administration(scratch)->execute({"GRANT " + quoted(group) + " TO " + quoted(server.user)});
    // The database object that was refused before works again without being opened anew.
    insert(petr);
    // One record from his first insert, one from the administrator's workstation and one from this
    // last insert; the refused ones added nothing.
    EXPECT_EQ(petr.count(Customer::table()), 3);
}

TEST_F(Shop, TakesACheckedCopyOfAFile)
{
    // The source is a file in either run, so on a server the copy goes from one kind of database
    // to the other.
    const ScratchDatabase file(false);
    Database source(file.location(), tables, Opening::New);
    const Id order = source.insert(Record(Order::table()).set(Order::total, 12.34_d));
    // An amount in ten-thousandths shows whether decimals keep all their places on the way.
    source.insert(Record(Item::table()).set(Item::id_hlava, order).set(Item::quantity, 0.0001_d));
    // Moves the numbering far past the one order that exists. The copy must then continue with 41,
    // not with the highest id it finds plus one, or the numbers of deleted orders could be given
    // out again.
    source.setLastId(Order::table(), 40);
    copyDatabase(source, db);
    EXPECT_EQ(db.select(Item::table()), source.select(Item::table()));
    EXPECT_EQ(db.nextId(Order::table()), 41);
}

} // namespace kolt

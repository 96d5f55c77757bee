#include "shop.h"

#include "store/locks.h"

#include <map>
#include <optional>
#include <random>
#include <set>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kolt {

namespace {

/// A real second process. It is forked before this one opens the database, and waits for start().
class Process {
public:
    explicit Process(const std::function<void()>& work)
    {
        KOLT_ASSERT(pipe(m_go) == 0);
        if ((m_pid = fork()) != 0)
            return;
        char signal;
        KOLT_ASSERT(read(m_go[0], &signal, 1) == 1);
        _exit(errorOf(work).isEmpty() ? 0 : 1);
    }

    void start() { KOLT_ASSERT(write(m_go[1], "!", 1) == 1); }
    void kill() { ::kill(m_pid, SIGKILL); }

    bool succeeded()
    {
        int status = 0;
        return waitpid(m_pid, &status, 0) == m_pid && status == 0;
    }

private:
    int m_go[2];
    pid_t m_pid;
};

bool eventually(const std::function<bool()>& condition)
{
    for (int attempt = 0; attempt < 3000; ++attempt, usleep(10'000))
        if (condition())
            return true;
    return false;
}

const Tables orders{&Order::table()};

} // namespace

TEST_F(Shop, LocksKeepOffOtherWindowsAndWorkstations)
{
    auto elsewhere = std::make_unique<Database>(scratch.location(), tables);
    Locks mine(db);
    for (Database* rival : {&db, elsewhere.get()}) {
        Locks theirs(*rival);
        mine.release();
        ASSERT_TRUE(mine.tryRecord(Order::table(), 1) && mine.tryRecord(Order::table(), 1));
        EXPECT_FALSE(theirs.tryRecord(Order::table(), 1));
        EXPECT_FALSE(theirs.tryTable(Order::table()));
        EXPECT_TRUE(theirs.tryRecord(Order::table(), 2) && theirs.tryTable(Customer::table()));
        EXPECT_EQ(errorOf([&] { mine.record(Customer::table(), 7, "Zákazník"); }),
                  "Záznam Zákazník právě někdo mění.\nZkuste to znovu za chvíli.");
        theirs.release();
        EXPECT_TRUE(mine.tryTable(Order::table()));
    }
    EXPECT_FALSE(mine.tryCompany());
    elsewhere.reset();
    EXPECT_TRUE(eventually([&] { return mine.tryCompany(); }));
    EXPECT_THROW(Database(scratch.location(), tables), Error);
    mine.release();
    EXPECT_NO_THROW(Database(scratch.location(), tables));
}

TEST_F(Shop, LettingGoOfManyLocksFreesEachOfThem)
{
    Database elsewhere(scratch.location(), tables);
    Locks mine(db);
    Locks theirs(elsewhere);
    for (Id id = 1; id <= 50; ++id)
        ASSERT_TRUE(mine.tryRecord(Order::table(), id * 3));
    ASSERT_TRUE(mine.tryTable(Customer::table()));
    mine.release();
    for (Id id = 1; id <= 50; ++id)
        EXPECT_TRUE(theirs.tryRecord(Order::table(), id * 3)) << id * 3;
    EXPECT_TRUE(theirs.tryTable(Customer::table()));
    EXPECT_TRUE(mine.tryRecord(Order::table(), 1));
    EXPECT_FALSE(theirs.tryTable(Order::table()));
}

// Each holder lets go of its own locks alone, however many the others of the connection hold: a save's beside the
// edit of its work, which holds one of them too, and another window's.
TEST_F(Shop, LettingGoOfOneHoldersLocksKeepsThoseOfTheOthers)
{
    Database elsewhere(scratch.location(), tables);
    Locks edit(db);
    Locks other(db);
    Locks theirs(elsewhere);
    for (Id id = 1; id <= 100; ++id)
        ASSERT_TRUE(edit.tryRecord(Order::table(), id));
    ASSERT_TRUE(other.tryRecord(Order::table(), 300));
    {
        Locks save(&edit);
        ASSERT_TRUE(save.tryRecord(Order::table(), 5) && save.tryRecord(Order::table(), 200));
    }
    EXPECT_FALSE(theirs.tryRecord(Order::table(), 5)) << "the edit holds it still";
    EXPECT_TRUE(theirs.tryRecord(Order::table(), 200));
    EXPECT_FALSE(theirs.tryRecord(Order::table(), 300));
    edit.release();
    for (Id id = 1; id <= 100; ++id)
        EXPECT_TRUE(theirs.tryRecord(Order::table(), id)) << id;
    EXPECT_FALSE(theirs.tryRecord(Order::table(), 300));
    other.release();
    EXPECT_TRUE(theirs.tryRecord(Order::table(), 300));
    theirs.release();
    EXPECT_TRUE(edit.tryRecord(Order::table(), 5)) << "a holder that let go takes again";
}

// An import claims every item of a pack in one request: each is claimed on its own, whatever became of the others,
// and one that comes twice is held once, so that letting go frees it.
TEST_F(Shop, NamesClaimedTogetherAreEachTheirOwn)
{
    Database elsewhere(scratch.location(), tables);
    Locks mine(db);
    Locks theirs(elsewhere);
    ASSERT_TRUE(theirs.tryName(Order::table(), "b"));
    {
        // Within a transaction a name let go of stays with the lock session, which gives it again without asking.
        Transaction transaction(db);
        Locks before(db);
        ASSERT_TRUE(before.tryName(Order::table(), "d"));
        before.release();
        EXPECT_EQ(mine.tryNames(Order::table(), {"a", "b", "c", "a", "d"}),
                  (std::vector{true, false, true, true, true}));
        transaction.commit();
    }
    for (const QString name : {"a", "c", "d"})
        EXPECT_FALSE(Locks(elsewhere).tryName(Order::table(), name)) << name.toStdString();
    EXPECT_TRUE(mine.tryNames(Order::table(), {}).empty());
    mine.release();
    for (const QString name : {"a", "c", "d"})
        EXPECT_TRUE(Locks(elsewhere).tryName(Order::table(), name)) << name.toStdString();
    EXPECT_EQ(mine.tryNames(Order::table(), {"b"}), std::vector{false});
}

TEST_F(Shop, ManyRecordsAreLockedTogether)
{
    Database elsewhere(scratch.location(), tables);
    Locks mine(db);
    Locks theirs(elsewhere);
    ASSERT_TRUE(theirs.tryRecord(Order::table(), 40));
    EXPECT_EQ(errorOf([&] {
                  mine.records(Order::table(), {10, 40, 20}, [](Id id) { return QString("Objednávka %1").arg(id); });
              }),
              "Záznam Objednávka 40 právě někdo mění.\nZkuste to znovu za chvíli.");
    mine.records(Order::table(), {10, 30, 20}, [](Id) { return QString(); });
    for (const Id id : {10, 20, 30})
        EXPECT_FALSE(theirs.tryRecord(Order::table(), id)) << id;
}

TEST_F(Shop, ARecordOfATableThatAnotherHoldsIsNotTaken)
{
    Database elsewhere(scratch.location(), tables);
    Locks mine(db);
    Locks theirs(elsewhere);
    ASSERT_TRUE(theirs.tryTable(Order::table()));
    EXPECT_FALSE(mine.tryRecord(Order::table(), 5));
    theirs.release();
    EXPECT_TRUE(theirs.tryRecord(Order::table(), 5)) << "nothing of the refused record is held";
    EXPECT_FALSE(mine.tryRecord(Order::table(), 5));
    EXPECT_TRUE(mine.tryRecord(Order::table(), 6)) << "the table's own lock is shared";
}

TEST_F(Shop, ALockReleasedInAFailedTransactionIsFree)
{
    {
        Transaction transaction(db);
        Locks locks(db);
        ASSERT_TRUE(locks.tryRecord(Order::table(), 1));
        EXPECT_THROW(db.insert(Record(Item::table())), Error);
    }
    Database elsewhere(scratch.location(), tables);
    EXPECT_TRUE(Locks(elsewhere).tryRecord(Order::table(), 1));
}

// Within a transaction a lock that the work lets go of may stay held until the lock session's next statement, and a
// work that takes it again keeps it; outside one it is let go of at once. Drawn rounds of works of this workstation
// take and let go of records and whole tables, outside a transaction and within one that commits, is rolled back or
// fails on the way, while another workstation tries each key: it never gets one that a work holds, gets at once one
// that nobody holds outside a transaction, and every one that nobody holds as a transaction ends.
TEST_F(Shop, LocksLetGoOfWithinATransactionAreFreeAsItEnds)
{
    Database elsewhere(scratch.location(), tables);
    std::mt19937 draw(6502);
    const auto pick = [&](int count) { return static_cast<int>(draw() % count); };
    constexpr int works = 3, records = 6;
    std::vector<std::unique_ptr<Locks>> mine;
    for (int work = 0; work < works; ++work)
        mine.push_back(std::make_unique<Locks>(db));
    std::map<Id, int> heldRecords; // by the work that holds each
    int tableHolder = -1;          // the work that holds the table, or none
    std::set<int> tableSharers;    // the works that hold records of the table, or tried to: a record's lock shares it
    // Whether the other workstation may take the key now: 0 the table, else a record.
    const auto free = [&](Id key) {
        return tableHolder < 0 && (key == 0 ? tableSharers.empty() : !heldRecords.contains(key));
    };
    const auto theyTake = [&](Id key) {
        Locks theirs(elsewhere);
        return key == 0 ? theirs.tryTable(Order::table()) : theirs.tryRecord(Order::table(), key);
    };
    int letInLater = 0;
    for (int round = 0; round < 300; ++round) {
        const int ending = pick(4); // outside a transaction, committed, rolled back, failed
        std::optional<Transaction> transaction;
        if (ending != 0)
            transaction.emplace(db);
        bool failed = false;
        for (int steps = 1 + pick(12); steps > 0; --steps) {
            const int work = pick(works);
            switch (pick(5)) {
            case 0: {
                const Id id = 1 + pick(records);
                const bool shares = tableHolder < 0 || tableHolder == work;
                const bool expected = shares && (!heldRecords.contains(id) || heldRecords[id] == work);
                ASSERT_EQ(mine[work]->tryRecord(Order::table(), id), expected) << round;
                if (shares) // taken even where the record's lock is not
                    tableSharers.insert(work);
                if (expected)
                    heldRecords[id] = work;
                break;
            }
            case 1: {
                const bool expected = (tableHolder < 0 || tableHolder == work) &&
                                      std::ranges::all_of(tableSharers, [&](int sharer) { return sharer == work; });
                ASSERT_EQ(mine[work]->tryTable(Order::table()), expected) << round;
                if (expected)
                    tableHolder = work;
                break;
            }
            case 2:
                mine[work]->release();
                std::erase_if(heldRecords, [&](const auto& held) { return held.second == work; });
                tableSharers.erase(work);
                if (tableHolder == work)
                    tableHolder = -1;
                break;
            case 3:
                if (ending == 3 && !failed) {
                    EXPECT_THROW(db.insert(Record(Item::table())), Error) << "an item of no order";
                    failed = true;
                }
                break;
            default: {
                const Id key = pick(records + 1);
                const bool taken = theyTake(key);
                if (taken) {
                    EXPECT_TRUE(free(key)) << round << ": key " << key;
                } else if (free(key)) {
                    EXPECT_TRUE(transaction.has_value()) << round << ": key " << key << " not let go of at once";
                    ++letInLater;
                }
            }
            }
        }
        if (ending == 1 && !failed)
            transaction->commit();
        transaction.reset();
        for (Id key = 0; key <= records; ++key)
            EXPECT_EQ(theyTake(key), free(key)) << round << ": key " << key;
    }
    EXPECT_EQ(db.count(Item::table()), 0);
    if (onPostgres()) { // a file lets go of them at once
        EXPECT_GT(letInLater, 20) << "the draw lets go of locks within transactions";
    }
}

TEST(Processes, NeverDrawTheSameIdOrLoseAnUpdate)
{
    constexpr int rounds = 100;
    const ScratchDatabase scratch;
    const auto work = [&] {
        Database db(scratch.location(), orders);
        for (int i = 0; i < rounds; ++i) {
            const Id block = db.reserveIds(Order::table(), 2);
            Transaction transaction(db);
            for (const Id id : {block, block + 1, 0})
                db.insert(Record(Order::table()).set(Order::id, id));
            Records rows(2, Record(Order::table()));
            db.writeRows({}, rows);
            const Record shared = *db.first(Query(Order::id == 1).forUpdate());
            db.update(shared, Record(shared).add(Order::total, 1));
            transaction.commit();
        }
    };
    Process other(work);
    Database db(scratch.location(), orders, Opening::New);
    db.insert(Record(Order::table()));
    other.start();
    work();
    EXPECT_TRUE(other.succeeded());
    EXPECT_EQ(db.count(Order::table()), 1 + 10 * rounds);
    EXPECT_EQ(db.sum(Order::total, Order::table()), 2 * rounds);
}

TEST(Processes, AKilledOneLeavesNoLockAndNoHalfWrite)
{
    const ScratchDatabase scratch;
    Process other([&] {
        Database db(scratch.location(), orders);
        Transaction transaction(db);
        db.insert(Record(Order::table()));
        Locks locks(db);
        while (!locks.tryRecord(Order::table(), 1)) {
        }
        pause();
    });
    Database db(scratch.location(), orders, Opening::New);
    const auto isFree = [&] { return Locks(db).tryRecord(Order::table(), 1); };
    other.start();
    EXPECT_TRUE(eventually([&] { return !isFree(); }));
    other.kill();
    EXPECT_FALSE(other.succeeded());
    EXPECT_TRUE(eventually(isFree));
    EXPECT_FALSE(db.exists(Order::table()));
}

} // namespace kolt

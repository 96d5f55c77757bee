#define KOLT_DEFINE_TABLES

#include "store/database.h"
#include "store/declare.h"
#include "store/postgres.h"
#include "store/sqlite.h"
#include "store/store_error.h"
#include "support/scratch_database.h"
#include "support/testing.h"

namespace kolt {

// clang-format off
#define CARD(F)                               \
    F(name,   Name(20),     "Název")          \
    F(amount, Money,        "Částka")         \
    F(pieces, Integer(5),   "Kusů")           \
    F(weight, Number(8, 3), "Hmotnost")
KOLT_TABLE(Card, card, CARD, "Karty", KeptTotals{amount, pieces})
/// The same cards, as a program that kept no sums declared them.
KOLT_TABLE(PlainCard, card, CARD, "Karty")
// clang-format on

namespace {

const Terms summed{Card::amount, Card::pieces};

Decimal amount(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

Record card(const QString& name, const char* text, int pieces)
{
    return Record(Card::table())
        .set(Card::name, name)
        .set(Card::amount, amount(text))
        .set(Card::pieces, pieces)
        .set(Card::weight, Decimal(1));
}

class KeptTotalsTest : public testing::Test {
protected:
    /// The sums and the count as the records add up; the filter lets every record through.
    Values scanned() { return db.totals(Query(Card::table()).where(idColumn > 0), summed); }
    Values kept() { return db.totals(Card::table(), summed); }

    Id add(const QString& name, const char* text, int pieces) { return db.insert(card(name, text, pieces)); }

    ScratchDatabase scratch;
    Database db{scratch.location(), {&Card::table()}, Opening::New};
};

} // namespace

TEST_F(KeptTotalsTest, FollowEveryWayOfWritingTheRecords)
{
    const Id first = add("Stůl", "1200.50", 2);
    add("Židle", "300.25", 4);
    const struct {
        const char* write;
        std::function<void()> run;
        Values totals;
    } cases[] = {
        {"a record inserted outside a transaction", [&] { add("Lampa", "99.99", 1); }, {amount("1600.74"), 7, 3}},
        {"a summed field changed",
         [&] {
             const Record before = db.get(Card::table(), first);
             db.update(before, Record(before).set(Card::amount, Decimal(1000)));
         },
         {amount("1400.24"), 7, 3}},
        {"only another field changed",
         [&] {
             const Record before = db.get(Card::table(), first);
             db.update(before, Record(before).set(Card::name, "Psací stůl").set(Card::weight, Decimal(7)));
         },
         {amount("1400.24"), 7, 3}},
        {"a bulk update by a query",
         [&] {
             db.update(Card::pieces > 1, {{Card::pieces, Card::pieces + 10}, {Card::amount, Card::amount + 1}});
         },
         {amount("1402.24"), 27, 3}},
        {"a record deleted", [&] { db.remove(Card::table(), first); }, {amount("401.24"), 15, 2}},
        {"all deleted and others inserted in one transaction, as a replacing import does",
         [&] {
             Transaction transaction(db);
             db.remove(Card::table());
             for (int i = 1; i <= 50; ++i)
                 add(QString("Karta %1").arg(i), "10.01", i);
             transaction.commit();
         },
         {amount("500.50"), 1275, 50}},
        {"a transaction rolled back, and a savepoint within one",
         [&] {
             {
                 Transaction dropped(db);
                 db.remove(Card::table());
             }
             Transaction transaction(db);
             add("Skříň", "5000", 1);
             {
                 Transaction savepoint(db);
                 add("Police", "700", 1);
             }
             transaction.commit();
         },
         {amount("5500.50"), 1276, 51}},
        {"everything deleted", [&] { db.remove(Card::table()); }, {Decimal(), 0, 0}},
    };
    for (const auto& [write, run, totals] : cases) {
        SCOPED_TRACE(write);
        run();
        EXPECT_EQ(kept(), totals);
        EXPECT_EQ(scanned(), totals);
    }
}

// A workstation does not lose the other's change, though both write the register at the same time.
TEST_F(KeptTotalsTest, KeepTheChangesOfTwoWorkstations)
{
    if (!onPostgres())
        GTEST_SKIP() << "SQLite lets one workstation write at a time";
    Database other(scratch.location(), {&Card::table()});
    add("Stůl", "100", 1);
    Transaction here(db);
    Transaction there(other);
    add("Židle", "20", 2);
    other.insert(card("Lampa", "3", 3));
    other.update(Card::name == "Stůl", {{Card::amount, Card::amount + 1000}});
    there.commit();
    here.commit();
    const Values totals{Decimal(1123), 6, 3};
    EXPECT_EQ(kept(), totals);
    EXPECT_EQ(other.totals(Card::table(), summed), totals);
}

TEST_F(KeptTotalsTest, AreReadOnlyForAllTheRecordsAndFieldsThatAreKept)
{
    add("Stůl", "100", 1);
    add("Židle", "20", 2);
    // A kept count that differs from the records shows which way the totals were read.
    byHand(scratch.location())
        ->execute({"UPDATE kolt_kept_totals SET total = total + 100 WHERE table_name = 'card' AND column_name = ''"});
    EXPECT_EQ(kept(), (Values{Decimal(120), 3, 102}));
    EXPECT_EQ(db.totals(Card::name == "Stůl", summed), (Values{Decimal(100), 1, 1}));
    EXPECT_EQ(db.totals(Card::table(), {Card::amount, Card::weight}), (Values{Decimal(120), Decimal(2), 2}));
    EXPECT_EQ(db.totals(Card::table(), {Card::amount + Card::pieces}), (Values{Decimal(123), 2}));
}

// The database keeps the sums by itself: a tool that writes past the store, and commits nothing through it, changes
// them as well.
TEST_F(KeptTotalsTest, CountChangesMadePastTheStore)
{
    add("Stůl", "100", 1);
    const auto tool = byHand(scratch.location());
    tool->execute({"INSERT INTO card (id, name, amount, pieces) VALUES (10, 'Lampa', $1, 5)",
                   {{Decimal(3), onPostgres() ? 0 : 2}}});
    tool->execute({"UPDATE card SET pieces = pieces + 1"});
    EXPECT_EQ(kept(), (Values{Decimal(103), 8, 2}));
    add("Židle", "20", 2);
    tool->execute({"DELETE FROM card WHERE id = 10"});
    EXPECT_EQ(kept(), (Values{Decimal(120), 4, 2}));
    EXPECT_EQ(scanned(), kept());
}

TEST(KeptTotals, AreCountedWhenADatabaseThatKeptNoneIsOpened)
{
    const ScratchDatabase scratch;
    {
        Database old(scratch.location(), {&PlainCard::table()}, Opening::New);
        Transaction transaction(old);
        for (int i = 1; i <= 30; ++i)
            old.insert(card(QString("Karta %1").arg(i), "0.10", i));
        transaction.commit();
    }
    // As a program that knew nothing of kept sums left it.
    byHand(scratch.location())->execute({"DROP TABLE kolt_kept_totals"});
    byHand(scratch.location())->execute({"DROP TABLE kolt_kept_changes"});

    Database db(scratch.location(), {&Card::table()});
    EXPECT_EQ(db.totals(Card::table(), summed), (Values{Decimal(3), 465, 30}));
    db.remove(Card::pieces > 10);
    EXPECT_EQ(db.totals(Card::table(), summed), (Values{amount("1.00"), 55, 10}));
}

// A file keeps a sum in a whole number of 64 bits. The save that would carry it past them is refused and says why,
// where a server keeps it exactly, and what was saved stays as it was.
TEST_F(KeptTotalsTest, SayWhyTheyCannotGrowPastWhatTheFileHolds)
{
    const Decimal widest = amount("9999999999999.99"); // every digit of Card::amount
    const int held = 9223;                             // so many of them a whole number of 64 bits holds, in hundredths
    {
        Transaction transaction(db);
        for (int i = 0; i < held; ++i)
            add("Stůl", "9999999999999.99", 1);
        transaction.commit();
    }
    try {
        add("Židle", "9999999999999.99", 1);
        EXPECT_TRUE(onPostgres()) << "a kept sum past 64 bits was stored";
        EXPECT_EQ(kept(), (Values{widest * (held + 1), held + 1, held + 1}));
    } catch (const StoreError& error) {
        EXPECT_FALSE(onPostgres());
        EXPECT_EQ(error.fault(), StoreFault::TooLarge);
        EXPECT_EQ(error.text().toStdString(), "Číslo je příliš velké, do svého údaje se nevejde. Nic nebylo uloženo.\n"
                                              "Celkový součet údaje v evidenci by byl větší, než soubor firmy udrží.");
        EXPECT_EQ(kept(), (Values{widest * held, held, held}));
    }
    EXPECT_EQ(kept(), scanned());
}

} // namespace kolt

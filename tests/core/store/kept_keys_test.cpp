/*
 * Checks sums of posting lines grouped by the fields of a kept key together with the period of the
 * joined entry. Whatever way the lines were written, the groups must be the same as if the texts
 * themselves were compared. The fixture holds one database in which the cases build on one
 * another; the last test opens the same data by turns with and without the kept key declared. On a
 * PostgreSQL server the tests also look at the column and the table in which the numbers of the
 * keys are held.
 */
#define KOLT_DEFINE_TABLES

#include "store/database.h"
#include "store/declare.h"
#include "store/store_error.h"
#include "support/scratch_database.h"
#include "support/testing.h"

namespace kolt {

// clang-format off
#define ENTRY(F)                          \
    F(period,   Code(2), "Období")        \
    F(approved, Flag,    "Schváleno")
KOLT_TABLE(Entry, entry, ENTRY, "Doklady", KeptKey{period})

#define POSTING(F)                        \
    F(id_hlava, Parent<Entry>)            \
    F(debit,    Code(6), "MD")            \
    F(credit,   Code(6), "D")             \
    F(centre,   Code(5), "Středisko")     \
    F(amount,   Money,   "Kč")
KOLT_TABLE(Posting, posting, POSTING, "Řádky", KeptKey{debit, credit, centre})
/// The same lines, as a program that numbered nothing declared them.
KOLT_TABLE(PlainPosting, posting, POSTING, "Řádky")
// clang-format on

namespace {

// The parsed value is dereferenced without a check, so the text must be a valid number.
Decimal amount(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

Id post(Database& db, Id entry, const QString& debit, const QString& credit, const QString& centre, const char* text)
{
    return db.insert(Record(Posting::table())
                         .set(Posting::id_hlava, entry)
                         .set(Posting::debit, debit)
                         .set(Posting::credit, credit)
                         .set(Posting::centre, centre)
                         .set(Posting::amount, amount(text)));
}

/// The approved lines, with the period of their entry.
const Query approvedLines =
    Query(Posting::table()).join(Entry::table(), Entry::id == Posting::id_hlava).where(Entry::approved);

// The order in which groups come back is not part of what is tested, so both sides are compared in
// sorted order.
std::vector<Values> sorted(std::vector<Values> rows)
{
    std::ranges::sort(rows);
    return rows;
}

// Reads a single whole number through a connection of its own, past the store. It returns -1 when
// the query gives no row, which no real count can equal.
int count(const Location& location, const QString& sql)
{
    int found = -1;
    byHand(location)->read({sql, {}, {{Type::Integer}}}, [&](Values& row) { found = row[0].integer(); });
    return found;
}

class KeptKeys : public testing::Test {
protected:
    Id entry(const QString& period, bool approved = true)
    {
        return db.insert(Record(Entry::table()).set(Entry::period, period).set(Entry::approved, approved));
    }

    /// By the period and the kept key's fields in another order than the key's, as the turnovers ask.
    std::vector<Values> sums(const Query& lines = approvedLines)
    {
        // A row is the centre, the period, the credit, the debit and then the sum. The lines of
        // 100.50 and 20 on debit 311 and credit 602 in January thus give "", "01", "602", "311",
        // 120.50.
        return sorted(
            db.sumsBy(lines, {Posting::centre, Entry::period, Posting::credit, Posting::debit}, Posting::amount));
    }

    // Declared before the database, which takes its location from it: members are created in this
    // order and destroyed in the reverse one, so the database closes before its place is cleared
    // away.
    ScratchDatabase scratch;
    Database db{scratch.location(), {&Entry::table(), &Posting::table()}, Opening::New};
};

} // namespace

TEST_F(KeptKeys, GroupAsTheTextsDoWhateverWritesTheLines)
{
    const Id january = entry("01");
    const Id february = entry("02");
    // Shares its period with the approved February entry, so the 1000 posted to it below would
    // show in the sums if the filter were lost in the grouping.
    const Id unapproved = entry("02", false);
    const Id first = post(db, january, "311", "602", "", "100.50");
    post(db, january, "311", "602", "", "20");
    post(db, february, "311", "602", "", "7");
    post(db, february, "311", "602", "A'1", "1");
    post(db, february, "602", "311", "", "2"); // the same accounts the other way round
    post(db, unapproved, "311", "602", "", "1000");
    const struct {
        const char* write;
        std::function<void()> run;
        std::vector<Values> sums;
    } cases[] = {
        {"lines inserted",
         [] {},
         {{"", "01", "602", "311", amount("120.50")},
          {"", "02", "311", "602", amount("2")},
          {"", "02", "602", "311", amount("7")},
          {"A'1", "02", "602", "311", amount("1")}}},
        {"a line moved to a new pair of accounts, and a centre that only a rolled-back line had",
         [&] {
             // Moves 100.50 out of the January group of 120.50, which leaves 20, and into a new
             // group with the centre Č1. The transaction after it is never committed, so its line
             // and its new centre must leave no trace when it goes out of scope.
             const Record before = db.get(Posting::table(), first);
             db.update(before, Record(before).set(Posting::credit, "604").set(Posting::centre, "Č1"));
             Transaction dropped(db);
             post(db, january, "311", "602", "ZRUŠ", "5");
         },
         {{"", "01", "602", "311", amount("20")},
          {"", "02", "311", "602", amount("2")},
          {"", "02", "602", "311", amount("7")},
          {"A'1", "02", "602", "311", amount("1")},
          {"Č1", "01", "604", "311", amount("100.50")}}},
        {"lines written past the store",
         [&] {
             byHand(scratch.location())
                 ->execute({"INSERT INTO posting (id, id_hlava, debit, credit, centre, amount) "
                            "VALUES (100, $1, '311', '604', 'Č1', $2), (101, $1, '395', '311', '', $3)",
                            {{january}, {Decimal(3), onPostgres() ? 0 : 2}, {Decimal(4), onPostgres() ? 0 : 2}}});
             byHand(scratch.location())->execute({"UPDATE posting SET debit = '395' WHERE id = 101"});
         },
         {{"", "01", "311", "395", amount("4")},
          {"", "01", "602", "311", amount("20")},
          {"", "02", "311", "602", amount("2")},
          {"", "02", "602", "311", amount("7")},
          {"A'1", "02", "602", "311", amount("1")},
          {"Č1", "01", "604", "311", amount("103.50")}}},
    };
    // The order of the cases matters: each expected list includes what the earlier ones wrote.
    for (const auto& [write, run, expected] : cases) {
        SCOPED_TRACE(write);
        run();
        EXPECT_EQ(sums(), expected);
    }
    // With no matching line there are no groups at all, not one group with a sum of zero.
    EXPECT_EQ(sums(approvedLines.where(Posting::debit == "999")), std::vector<Values>{});
    // Grouped by some of the key's fields only, the texts are grouped as they are.
    EXPECT_EQ(sorted(db.sumsBy(approvedLines.where(Entry::period == "02"), {Posting::centre}, Posting::amount)),
              (std::vector<Values>{{"", amount("9")}, {"A'1", amount("1")}}));
    if (onPostgres()) {
        // Includes the lines written by hand above, which must have been given their keys as well.
        EXPECT_EQ(count(scratch.location(), "SELECT count(*)::int FROM posting WHERE kolt_key IS NULL"), 0);
    }
}

TEST(KeptKey, IsNumberedWhenADatabaseThatNumberedNothingIsOpenedAndDroppedByOneThatDeclaresNone)
{
    const ScratchDatabase scratch;
    const Tables plain{&Entry::table(), &PlainPosting::table()};
    const Tables keyed{&Entry::table(), &Posting::table()};
    {
        // Closed at the end of its block, before the same place is opened with other tables.
        Database old(scratch.location(), plain, Opening::New);
        Transaction transaction(old);
        const Id january = old.insert(Record(Entry::table()).set(Entry::period, "01").set(Entry::approved, true));
        // Ten of the thirty numbers are divisible by three and go to debit 321, the other twenty
        // to 311. At 0.10 each that makes 1 and 2, the sums expected below.
        for (int i = 0; i < 30; ++i)
            post(old, january, i % 3 ? "311" : "321", "602", "", "0.10");
        transaction.commit();
    }
    const std::vector<Values> expected{{"", "01", "602", "311", amount("2")}, {"", "01", "602", "321", amount("1")}};
    {
        // Opened as an existing database: the opening itself has to number the thirty lines that
        // are there.
        Database db(scratch.location(), keyed);
        EXPECT_EQ(sorted(db.sumsBy(approvedLines, {Posting::centre, Entry::period, Posting::credit, Posting::debit},
                                   Posting::amount)),
                  expected);
    }
    if (onPostgres()) {
        // The thirty lines use two combinations of debit, credit and centre, so two keys are
        // enough for them.
        EXPECT_EQ(count(scratch.location(), "SELECT count(*)::int FROM kolt_keys_posting"), 2);
        EXPECT_EQ(count(scratch.location(), "SELECT count(*)::int FROM posting WHERE kolt_key IS NULL"), 0);
    }
    // The previous database is closed by now. The table without a kept key describes the same
    // lines, and the sums must stay the same when the keys are gone.
    Database later(scratch.location(), plain);
    // The query is written anew because approvedLines is bound to the fields of the table with the
    // key.
    const Query lines =
        Query(PlainPosting::table()).join(Entry::table(), Entry::id == PlainPosting::id_hlava).where(Entry::approved);
    EXPECT_EQ(
        sorted(later.sumsBy(lines, {PlainPosting::centre, Entry::period, PlainPosting::credit, PlainPosting::debit},
                            PlainPosting::amount)),
        expected);
    if (onPostgres()) {
        // Opening without the declaration has to drop the table of keys, not just stop using it.
        EXPECT_EQ(
            count(scratch.location(), "SELECT count(*)::int FROM pg_tables WHERE tablename = 'kolt_keys_posting'"), 0);
    }
}

} // namespace kolt

/*
 * Writes table files into a temporary folder, runs the import of general documents or the loading
 * of opening entries on them, and checks what was stored. The two runs treat a bad document
 * differently: the import refuses it and goes on with the rest, while the opening entries are
 * stored whole or not at all. Failures are also injected statement by statement to show that both
 * hold when a write breaks off. One fixture builds on the other, so they share the folder, the
 * counting helpers and the closing check of the books.
 */
#include "bookkeeper.h"
#include "books/ledger/general_import.h"
#include "books/ledger/opening_entries.h"
#include "books/transfer/folder.h"
#include "support/failing_statements.h"

#include <QTemporaryDir>

namespace kolt {
namespace {

using namespace std::chrono_literals;

/// The runs that bring general documents from files: another program's table and a new year's opening entries.
struct GeneralRuns : testing::Test, Bookkeeper {
    // Runs after each test of this fixture and of the one derived from it, so a test body need not
    // repeat the check at its end.
    void TearDown() override { EXPECT_EQ(breaches(), ""); }

    // Files with the same name share a path, so a later call stands in for the earlier file; tests
    // rely on this when they run twice with different contents.
    QString write(const QString& name, const Table& table, const Records& records)
    {
        const QString path = folder.filePath(name);
        writeTableFile(path, table, records, company.workingDate());
        return path;
    }

    /// A record of another program's table.
    static Record source(const QString& doklad, const QString& druh = "ODP", Date datum = Date(2026, 2, 28))
    {
        Record source(Uct5::table());
        source.set(Uct5::doklad, doklad).set(Uct5::druh, druh).set(Uct5::datum, datum);
        return source.set(Uct5::obsah, "Odpisy").set(Uct5::kcs, 100);
    }

    // The watch carries the progress and cancel callbacks; left at its default, the run is neither
    // observed nor stopped.
    TableImport import(const Records& sources, BatchWatch watch = {})
    {
        return importGeneralDocuments(company, write("odpisy.dbf", Uct5::table(), sources), std::move(watch));
    }

    /// The symbols of the stored general documents, in the order they were stored.
    QStringList storedSymbols()
    {
        QStringList symbols;
        // Reads variabil although source() fills doklad: the import keeps the other program's
        // number as the symbol of the new document.
        for (const Record& document : db.select(Query(Uct5::table()).orderBy(idColumn)))
            symbols << document[Uct5::variabil];
        return symbols;
    }

    qint64 countOf(const Table& table) { return db.count(Query(table)); }

    QTemporaryDir folder;
};

TEST_F(GeneralRuns, TheImportListsARefusedDocumentByItsNumberAndStoresTheOthers)
{
    struct Case {
        const char* what;
        Record faulty;
        QString reason;
    };
    // The letters A and B keep the numbers of the two cases apart, because the second import adds
    // to what the first one stored.
    const Case cases[] = {
        {"an unknown centre", source("A2").set(Uct5::stred, "ZZ"), "Středisko nebylo nalezeno v Seznamu středisek!"},
        {"no date", source("B2", "ODP", Date()),
         "Datum zápisu nemůže být prázdné! Datum účetního případu nemůže být prázdné!"},
    };
    QStringList stored;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const QString prefix = each.faulty[Uct5::doklad].left(1);
        // The file order is 3, 2, 1, 4, with the faulty document second and the unknown kind last,
        // so the run has to get past the fault to store two.
        const TableImport result =
            import({source(prefix + "3"), each.faulty, source(prefix + "1"), source(prefix + "4", "QQQ")});
        EXPECT_EQ(result.summary.stored, 2);
        // A fatal assertion, since the lines below index the first element.
        ASSERT_EQ(result.summary.refused.size(), 1u);
        EXPECT_EQ(result.summary.refused[0].name, "Doklad " + prefix + "2");
        // A document with several faults is one refusal with its messages joined by a space, as
        // the missing date shows.
        EXPECT_EQ(result.summary.refused[0].reason, each.reason);
        // An unknown kind is not among the refused: such a document is skipped and named in the
        // warning alone.
        EXPECT_EQ(result.warning(),
                  "Tento druh QQQ nebyl nalezen v dokladové řadě.\nDoklad " + prefix + "4 nebyl načten.");
        // 1 comes before 3 although the file has them the other way round, so documents are stored
        // in the order of their numbers.
        stored << prefix + "1" << prefix + "3";
        EXPECT_EQ(storedSymbols(), stored);
    }
    EXPECT_EQ(db.count(Query(Uct5::table()).where(Uct5::id_denik == Id(0))), 0) << "each is posted";
}

TEST_F(GeneralRuns, ACancelledImportKeepsWhatItSavedAndTouchesNothingMore)
{
    // The callback turns true once one document is in the table, so the run stops before the
    // second: 1 stored and 2 left.
    const TableImport result =
        import({source("1"), source("2"), source("3")}, {.cancelled = [this] { return countOf(Uct5::table()) == 1; }});
    EXPECT_EQ(result.summary.stored, 1);
    EXPECT_EQ(result.summary.left, 2);
    EXPECT_EQ(storedSymbols(), QStringList{"1"});
    // The saved document keeps its journal document too, so the cancellation did not fall between
    // the two.
    EXPECT_EQ(countOf(Uct2::table()), 1);
}

TEST_F(GeneralRuns, ADocumentThatFailsInItsWriteLeavesNothingOfItselfAndTheRunGoesOn)
{
    // Set by the progress callback when one document is done and cleared at the next report, which
    // limits the failures to the second document.
    bool second = false; // the statements of the second document's write are those that fail
    qint64 before = 0;
    TableImport result;
    const auto run = [&] {
        // Rounds pile up in the same database, so the count is taken anew before each one and
        // compared as a difference.
        before = countOf(Uct5::table());
        // The interval of zero lets progress be reported for every document; a skipped report
        // would leave the flag wrong.
        result = import({source("1"), source("2"), source("3")},
                        {.progress = Progress([&](qint64 done, qint64) { second = done == 1; }), .interval = 0ms});
    };
    const auto check = [&] {
        ASSERT_EQ(result.summary.refused.size(), 1u);
        EXPECT_EQ(result.summary.refused[0].name, "Doklad 2");
        EXPECT_EQ(result.summary.refused[0].reason, lostConnection);
        EXPECT_EQ(result.summary.stored, 2);
        EXPECT_EQ(countOf(Uct5::table()), before + 2);
        // Holds over all the failing rounds so far, as none of them may leave document 2 behind.
        EXPECT_FALSE(db.exists(Uct5::variabil == "2"));
        ASSERT_EQ(breaches(), "");
    };
    // Statements count when they belong to the second document and run inside a transaction.
    // goesOn goes with a run that reports the failure in its summary and does not throw it.
    const int failed =
        failEachStatement(db, run, check, {.counts = [&] { return second && db.inTransaction(); }, .goesOn = true});
    // The result is that of the last round, which no failure reached, so all three are stored.
    EXPECT_EQ(result.summary.stored, 3);
    EXPECT_GT(failed, 2) << "the second document's write was hardly failed";
}

// Needs no database, as the text is built from the two lists alone. Empty lists give an empty
// text, one entry the singular and two the plural; a repeated kind is repeated in the text.
TEST(TableImportWarning, NamesTheSkippedKindsAndNumbers)
{
    struct Case {
        QStringList kinds, numbers;
        QString expected;
    };
    for (const Case& each : std::vector<Case>{
             {{}, {}, ""},
             {{"ZZ"}, {"1"}, "Tento druh ZZ nebyl nalezen v dokladové řadě.\nDoklad 1 nebyl načten."},
             {{"ZZ", "ZZ"},
              {"1", "4"},
              "Tyto druhy ZZ, ZZ nebyly nalezeny v dokladové řadě.\nDoklady 1, 4 nebyly načteny."},
         }) {
        const TableImport result{.unknownKinds = each.kinds, .numbersOfUnknownKinds = each.numbers};
        EXPECT_EQ(result.warning(), each.expected);
    }
}

/// The four files of a new year's opening entries: three general documents, of which the first is posted by the
/// journal document that comes with them, and the second has the centre given.
struct OpeningEntriesTest : GeneralRuns {
    void writeFiles(const QString& centre)
    {
        Records headers;
        Records rows;
        for (const int id : {7, 8, 9}) {
            Record header(Uct5::table());
            header.set(idColumn, Id(id)).set(Uct5::doklad, QString("OTE%1").arg(id - 6)).set(Uct5::druh, "X");
            header.set(Uct5::pv, "N").set(Uct5::kcs, 100).set(Uct5::id_denik, Id(id == 7 ? 3 : 0));
            // The centre goes to OTE2 alone, so an unknown one spoils a single document out of
            // three.
            headers.push_back(header.set(Uct5::stred, id == 8 ? centre : QString()));
            Record row(Uct5r::table());
            row.set(idColumn, Id(id + 10)).set(Uct5r::id_hlava, Id(id)).set(Uct5r::md, "221000");
            rows.push_back(row.set(Uct5r::d, "701000").set(Uct5r::kcs, 100).set(Uct5r::zaklad0, 100));
        }
        const Record journal = Record(Uct2::table()).set(idColumn, Id(3)).set(Uct2::doklad, "OTE1").set(Uct2::kcs, 100);
        Record line(Uct2r::table());
        line.set(idColumn, Id(5)).set(Uct2r::id_hlava, Id(3)).set(Uct2r::md, "221000").set(Uct2r::d, "701000");
        write("Uct5Ote.DBF", Uct5::table(), headers);
        write("Uct5ROte.DBF", Uct5r::table(), rows);
        write("Uct2Ote.DBF", Uct2::table(), {journal});
        write("Uct2rOte.DBF", Uct2r::table(), {line.set(Uct2r::kcs, 100)});
    }

    int load() { return loadOpeningEntries(company, {folder.path(), Date(2026, 1, 1), 1}); }

    bool nothingStored()
    {
        // Counts cannot be negative, so a sum of zero means that all four tables are empty.
        return countOf(Uct5::table()) + countOf(Uct5r::table()) + countOf(Uct2::table()) + countOf(Uct2r::table()) == 0;
    }
};

TEST_F(OpeningEntriesTest, AreStoredWholeOrNotAtAllNamingEachRefusedDocument)
{
    writeFiles("ZZ");
    // One bad centre stops the whole load: OTE1 and OTE3 have no fault and are not stored either.
    EXPECT_EQ(errorOf([&] { load(); }),
              "Import nebyl proveden, žádný záznam nebyl uložen. Tyto záznamy nelze uložit "
              "tak, jak přišly:\nDoklad OTE2: Středisko nebylo nalezeno v Seznamu středisek!");
    EXPECT_TRUE(nothingStored());

    writeFiles("");
    // The same four files are written again without the centre, and the result counts the general
    // documents, not their rows or the journal.
    EXPECT_EQ(load(), 3);
    const Record first = *db.first(Uct5::doklad == "OTE1");
    EXPECT_EQ(first[Uct5::datum], Date(2026, 1, 1));
    // Found through the stored link and not by the file's id 3, so the test does not depend on
    // which ids the load assigns.
    const Record journal = db.get(Uct2::table(), first[Uct5::id_denik]);
    EXPECT_EQ(journal[Uct2::obdobi], "00");
    EXPECT_EQ(postingOf(first), "221000/701000 100");
    // OTE2 and OTE3 came without a journal document and stay unposted; the load does not post them
    // itself.
    EXPECT_EQ(db.count(Query(Uct5::table()).where(Uct5::id_denik == Id(0))), 2);
    EXPECT_EQ(countOf(Uct5r::table()), 3);
}

TEST_F(OpeningEntriesTest, AFailedStatementStoresNothing)
{
    writeFiles("");
    // Here a failure leaves load() as an error, so goesOn is not set, and after each failed round
    // the four tables must be empty.
    const int failed = failEachStatement(
        db, [&] { load(); }, [&] { ASSERT_TRUE(nothingStored()); }, {.counts = inTransactionOf(db)});
    EXPECT_GT(failed, 2);
    // The last round succeeds and stores the three documents; more would mean that a failed round
    // had left something.
    EXPECT_EQ(countOf(Uct5::table()), 3);
}

} // namespace
} // namespace kolt

/*
 * Exercises saving, deleting and batch processing of jobs, calculations and received orders
 * directly against a test company's database, with no window involved. The fixtures build on one
 * another: the base seeds a number series and can compare the affected tables before and after a
 * failure, and the derived ones add stock with an order, or three documents for each batch run.
 * Saving tests repeat a write with a failure at each statement in turn, then check the result of
 * the attempt that succeeds. Batch tests drive the runs through one table of descriptions, so a
 * single test body covers recalculation, completion, repricing and import.
 */
#include "books/jobs/job_document.h"
#include "books/jobs/job_import.h"
#include "books/jobs/job_recalculation.h"
#include "books/jobs/preliminary.h"
#include "books/jobs/received_orders.h"
#include "company/business_year.h"
#include "company/keys/defaults.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/received_orders.h"
#include "schema/stock.h"
#include "store/locks.h"
#include "support/failing_statements.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kolt {
namespace {

/// Jobs, calculations and received orders saved without their windows.
struct JobSaving : TestCompany, testing::Test {
    JobSaving()
    {
        // Links jobs of kind ZAK to the number series Z, whose row follows. Without both rows a
        // new job would have no counter to take its number from.
        db.insert(
            Record(Cisdokl::table()).set(Cisdokl::druh, "ZAK").set(Cisdokl::skupina, "KA").set(Cisdokl::cisrada, "Z"));
        // The counter holds the last number used, so the next free number is Z0100, which the
        // tests offer as the provisional one.
        db.insert(
            Record(Cisrady::table()).set(Cisrady::cisrada, "Z").set(Cisrady::citac, "Z0099").set(Cisrady::pevna, 1));
    }

    /// Everything that a save of a job or an order may change.
    std::vector<Records> books()
    {
        // Whole tables are read, not single rows, so a stray insert or a changed counter shows up
        // as well as a changed document. A table that a save starts to write has to be added here,
        // or a half-finished write to it goes unnoticed. The cost rows in Zak1n are not in the
        // list, so the deletion test checks them itself.
        std::vector<Records> tables;
        for (const Table* table : {&Zak1::table(), &Cisrady::table(), &Zak2::table(), &Zak2m::table(), &Zak2v::table(),
                                   &Obj1::table(), &Obj1r::table(), &Skl1::table()})
            tables.push_back(db.select(Query(*table)));
        return tables;
    }

    /// Makes the save fail at its first statement, then at its second, and so on until it succeeds. Each failure
    /// leaves the books and the edit as they were.
    void failEachStatementOf(const std::function<void()>& save, const std::function<bool()>& editUnchanged)
    {
        // Taken once, before the first attempt. Each failed attempt is compared with this same
        // state, so leftovers of one failure cannot become the baseline of the next.
        const std::vector<Records> before = books();
        failEachStatement(db, save, [&] {
            // The caller's record is checked besides the database: a failed save must not leave it
            // with an id or sums that were never stored. A failed ASSERT here leaves only this
            // lambda, not the test.
            ASSERT_TRUE(editUnchanged());
            ASSERT_TRUE(books() == before);
        });
    }

    // Builds a job in memory only. It has the id 0 until it is inserted or written, which the
    // tests use to tell an unsaved job from a saved one.
    Record newJob(const QString& number)
    {
        Record job(Zak1::table());
        return job.set(Zak1::druh, "ZAK").set(Zak1::zakazka, number).set(Zak1::datum, company.workingDate());
    }

    // Reads the row again by the record's own id, so it can be used only after a save has given
    // the record one.
    Record stored(const Record& record) { return db.get(record.table(), record.id()); }
};

TEST_F(JobSaving, AJobIsNumberedAndWrittenWholeOrNotAtAll)
{
    // The amounts add up to 120.40, while the expected total is 120: the total is rounded to whole
    // units.
    Record job = newJob("Z0100").set(Zak1::popis, "Montáž").set(Zak1::material, 100).set(Zak1::cestovne, 20.40_d);
    // Another workstation took the provisional number meanwhile.
    db.insert(newJob("Z0100"));
    failEachStatementOf([&] { writeJob(company, job, SavedBy::run()); },
                        [&] { return job.id() == 0 && job[Zak1::celkem] == 0; });

    // Z0100 is taken, so the save moves on to Z0101 and writes that number back into the caller's
    // record. The counter must follow to Z0101, or the next job would be offered a used number.
    EXPECT_EQ(job[Zak1::zakazka], "Z0101");
    EXPECT_EQ(job[Zak1::celkem], 120);
    EXPECT_EQ(stored(job), job);
    EXPECT_EQ(db.value(Cisrady::citac, Query(Cisrady::cisrada == "Z")).text(), "Z0101");

    // A stored job keeps its number, and its sums follow its amounts.
    Record edit = job;
    // Now 200 + 20.40 = 220.40, stored as 220. Until a save succeeds, the edit must keep the old
    // total of 120 although its material is already 200.
    edit.set(Zak1::material, 200);
    failEachStatementOf([&] { writeJob(company, edit, SavedBy::run()); }, [&] { return edit[Zak1::celkem] == 120; });
    EXPECT_EQ(stored(job)[Zak1::zakazka], "Z0101");
    EXPECT_EQ(stored(job)[Zak1::celkem], 220);
}

TEST_F(JobSaving, AJobThatTheRegisterRefusesIsNotWritten)
{
    // Neither this centre nor this organisation exists in the test company. Both faults are
    // expected in one error, joined by a line break, so checking does not stop at the first.
    Record job = newJob("Z0100").set(Zak1::stred, "S9").set(Zak1::ico, "99999999");
    const std::vector<Records> before = books();
    EXPECT_EQ(errorOf([&] { writeJob(company, job, SavedBy::run()); }),
              "Firma nebyla nalezena v Číselníku organizací!\nStředisko nebylo nalezeno v Seznamu středisek!");
    EXPECT_TRUE(books() == before);
    // An id of 0 shows that the refusal came without marking the caller's record as stored.
    EXPECT_EQ(job.id(), 0);
}

TEST_F(JobSaving, AJobIsDeletedWithTheRealisationOfItsCostsAlone)
{
    const Id kept = db.insert(newJob("Z1"));
    const Id deleted = db.insert(newJob("Z2"));
    // Both jobs get a cost row, so a deletion that did not filter by the parent job would also
    // empty the kept one and be caught.
    for (const Id job : {kept, deleted})
        db.insert(Record(Zak1n::table()).set(Zak1n::id_hlava, job).set(Zak1n::kcs, 100));
    deleteJob(company, deleted, SavedBy::run());
    EXPECT_FALSE(db.find(Zak1::table(), deleted));
    EXPECT_TRUE(db.rowsOf(Zak1n::table(), deleted).empty());
    EXPECT_EQ(db.rowsOf(Zak1n::table(), kept).size(), 1u);
}

// The same right is expressed twice: as a check of one date that throws, and as a query condition
// that picks rows. The test keeps the two in step for each combination of right, level and day.
TEST_F(JobSaving, TheJobsThatARunTakesAreThoseThatTheUserMayEdit)
{
    const Date today = company.workingDate();
    // The days lie on both sides of the month's start and of today. Early in a month some of them
    // coincide, and both lists then hold the same day twice. They are in ascending order, which
    // the comparison below relies on.
    const std::vector<Date> days{today.firstOfMonth() - 1, today.firstOfMonth(), today - 1, today, today + 1};
    for (const Date day : days)
        db.insert(newJob(day.toIso()).set(Zak1::datum, day));
    for (const EditRight right : {EditRight::ExactLevels, EditRight::Day, EditRight::DayAndMonth})
        for (const int level : {10, 50, 52, 55, 59, 60}) {
            QStringList allowed;
            for (const Date day : days)
                if (errorOf([&] { requireRightToEdit(right, day, level, today); }).isEmpty())
                    allowed << day.toIso();
            // Sorting by date gives the order in which the allowed days were collected. Without it
            // equal sets could compare as different.
            QStringList taken;
            for (const Record& job : db.select(
                     Query(Zak1::table()).where(editableByAge(right, Zak1::datum, level, today)).orderBy(Zak1::datum)))
                taken << job[Zak1::zakazka];
            EXPECT_EQ(taken, allowed) << static_cast<int>(right) << " level " << level;
        }
}

TEST_F(JobSaving, ACalculationIsWrittenWithItsRowsAndTheirSumsWholeOrNotAtAll)
{
    Record calculation(Zak2::table());
    calculation.set(Zak2::doklad, "K1").set(Zak2::popis, "Hala").set(Zak2::datum, company.workingDate());
    // A surcharge of 10 percent that falls on the services only: 10 % of 600 is 60. Taken from the
    // whole 650 it would be 65, and the total below would differ.
    calculation.set(Zak2::prirazkapr, 10);
    Records material{Record(Zak2m::table()).set(Zak2m::cena, 12.5_d).set(Zak2m::pocet, 4).set(Zak2m::kcs, 50)};
    Records services{Record(Zak2v::table()).set(Zak2v::cena, 300).set(Zak2v::pocet, 2).set(Zak2v::kcs, 600)};
    // The calculation and its rows are handed over for the save to fill in: afterwards the test
    // reads the new id and the sums from the same variables.
    const auto write = [&] { writeCalculation({company, calculation, material, services}, SavedBy::run()); };
    failEachStatementOf(write, [&] { return calculation.id() == 0 && calculation[Zak2::celkem] == 0; });
    EXPECT_EQ(stored(calculation)[Zak2::celkem], 50 + 600 + 60);
    EXPECT_EQ(db.rowsOf(Zak2v::table(), calculation.id()), services);

    // K1 was stored above, and this record has neither subject nor date, so three separate faults
    // must come back together in one error.
    Record empty(Zak2::table());
    EXPECT_EQ(errorOf([&] {
                  writeCalculation({company, empty.set(Zak2::doklad, "K1"), material, services}, SavedBy::run());
              }),
              "Tato kalkulace již byla zapsána!\nPředmět kalkulace nemůže být prázdný!\nDatum vyhotovení nemůže být "
              "prázdné!");
}

struct ReceivedOrderSaving : JobSaving {
    ReceivedOrderSaving()
    {
        // The card in store 01 starts with a reserve of 5, so a reservation must add to it and not
        // replace it. The same material in store 02 is there to show that the order's own store
        // decides.
        cement =
            db.insert(Record(Skl1::table()).set(Skl1::sklad, "01").set(Skl1::material, "CEM").set(Skl1::rezerva, 5));
        db.insert(Record(Skl1::table()).set(Skl1::sklad, "02").set(Skl1::material, "CEM"));
        order.set(Obj1::doklad, "O1").set(Obj1::datum, company.workingDate()).set(Obj1::sklad, "01");
        // CEM appears twice, so both rows must count towards one card, and MONTAZ has no stock
        // card at all.
        for (const auto& [mark, quantity] : {std::pair{"CEM", 2}, {"CEM", 3}, {"MONTAZ", 1}})
            rows.push_back(Record(Obj1r::table()).set(Obj1r::material, mark).set(Obj1r::pocet, quantity));
    }

    Decimal reserved() { return db.get(Skl1::table(), cement)[Skl1::rezerva]; }

    Id cement = 0;
    Record order{Obj1::table()};
    Records rows;
    std::vector<Message> told;
};

TEST_F(ReceivedOrderSaving, ANewOrderIsWrittenWithItsReservationWholeOrNotAtAll)
{
    // The reserve ends at 5 + 2 + 3 = 10. The attempts that failed before must not have added
    // anything, or it would be higher. The row without a card neither stops the save nor produces
    // a message.
    failEachStatementOf(
        [&] {
            writeReceivedOrder({company, order, rows, collectedInto(told)}, SavedBy::run());
        },
        [&] { return order.id() == 0 && rows[0].id() == 0; });
    EXPECT_EQ(reserved(), 10);
    EXPECT_EQ(db.rowsOf(Obj1r::table(), order.id()), rows);
    EXPECT_TRUE(told.empty());

    // A stored order changes no reserve, whatever changed in it.
    order.set(Obj1::vykryto, true);
    // The edit was changed before the save, so there is nothing to compare in it and the predicate
    // just agrees. The books are still compared after each failure.
    failEachStatementOf([&] { writeReceivedOrder({company, order, rows}, SavedBy::run()); }, [] { return true; });
    EXPECT_TRUE(stored(order)[Obj1::vykryto]);
    EXPECT_EQ(reserved(), 10);
}

TEST_F(ReceivedOrderSaving, AnOrderIsRefusedInItsWindowsWordsAndOneWithoutRowsSaysSo)
{
    db.insert(Record(Obj1::table()).set(Obj1::doklad, "O1"));
    // The refused write works on a copy, which leaves the fixture's order free for the second half
    // of the test.
    Record taken = order;
    EXPECT_EQ(errorOf([&] {
                  writeReceivedOrder({company, taken, rows}, SavedBy::run());
              }),
              "Toto číslo objednávky je již zapsáno!");
    EXPECT_EQ(reserved(), 5);

    order.set(Obj1::doklad, "O2");
    // Having no rows is told through the message callback and is not thrown as an error, unlike
    // the duplicate number above.
    Records none;
    writeReceivedOrder({company, order, none, collectedInto(told)}, SavedBy::run());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "Nenalezeny žádné řádky objednavky");
    EXPECT_EQ(reserved(), 5);
}

TEST_F(ReceivedOrderSaving, OnlyAFulfilledOrderIsDeletedWithItsRowsAndItsReserveStays)
{
    writeReceivedOrder({company, order, rows}, SavedBy::run());
    const std::vector<Records> before = books();
    const QString refusal = "Objednávka dosud není vykryta a nejde smazat";
    // The check on a record and the deletion by id must refuse in the same words, so the rule
    // holds even when the caller skips the check.
    EXPECT_EQ(errorOf([&] { requireReceivedOrderDeletable(order); }), refusal);
    EXPECT_EQ(errorOf([&] { deleteReceivedOrder(company, order.id(), SavedBy::run()); }), refusal);
    EXPECT_TRUE(books() == before);

    // Only the stored row is marked as fulfilled, through a copy. The deletion gets just an id, so
    // it has to judge by what is stored, not by the order in memory.
    db.update(Record(order).set(Obj1::vykryto, true));
    failEachStatementOf([&] { deleteReceivedOrder(company, order.id(), SavedBy::run()); }, [] { return true; });
    EXPECT_FALSE(db.find(Obj1::table(), order.id()));
    EXPECT_TRUE(db.rowsOf(Obj1r::table(), order.id()).empty());
    // The order had raised the reserve from 5 to 10, and deleting it does not give those 5 back.
    EXPECT_EQ(reserved(), 10);
}

/// Three jobs, three calculations and three files of jobs for each run, whose second another workstation holds.
struct JobRuns : JobSaving {
    JobRuns()
    {
        company.oFConfig.set(lVrkZakNotDruh, true);
        // The card's price of 150 differs from the 100 in the calculation rows, so a repriced
        // calculation can be told from an untouched one by its material sum: 1 × 150.
        const Id card = db.insert(Record(Sklkarta::table())
                                      .set(Sklkarta::oznaceni, "CEM")
                                      .set(Sklkarta::typ, TypKarty::Zbozi)
                                      .set(Sklkarta::dphz, "21")
                                      .set(Sklkarta::cenapj0, 150));
        // One issue note carries a line of 100 for each job, linked by the job's number.
        // Recalculation must therefore bring each job's material to 100.
        const Id note =
            db.insert(Record(Sklpoh::table()).set(Sklpoh::pv, "V").set(Sklpoh::datum, company.workingDate()));
        for (const QString number : {"1", "2", "3"}) {
            jobs.push_back(db.insert(newJob("Z" + number).set(Zak1::druh, "")));
            db.insert(Record(Sklpohr::table())
                          .set(Sklpohr::id_hlava, note)
                          .set(Sklpohr::zakazka, "Z" + number)
                          .set(Sklpohr::typ, TypKarty::Zbozi)
                          .set(Sklpohr::idkarta, card)
                          .set(Sklpohr::cenarad, 100));
            const Id calculation = db.insert(Record(Zak2::table()).set(Zak2::doklad, "K" + number));
            calculations.push_back(calculation);
            db.insert(Record(Zak2m::table())
                          .set(Zak2m::id_hlava, calculation)
                          .set(Zak2m::material, "CEM")
                          .set(Zak2m::cena, 100)
                          .set(Zak2m::pocet, 1));
            // The file names the number of a job that already exists, so its import has to update
            // that job's description rather than add a second job. The QFile goes out of scope at
            // the end of each pass, which closes it before a run reads it.
            const QString path = folder.filePath("z" + number + ".xml");
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KOLTDATA AGENDA=\"Evidence zakázek\">"
                               "<EXPORT_INFO><Agenda>Evidence zakázek</Agenda><Typ_Exp>3</Typ_Exp></EXPORT_INFO>"
                               "<ZAK1><Polozky><Polozka><Zakazka>Z%1</Zakazka><popis>Dovezená</popis></Polozka>"
                               "</Polozky></ZAK1></KOLTDATA>")
                           .arg(number)
                           .toUtf8());
            files << path;
        }
    }

    /// A run over the three, and whether it has changed the one of them.
    struct Run {
        const char* name;
        const Table& table;
        // Takes the fixture as an argument because the list is built in a static function, which
        // has no fixture of its own to use.
        std::function<BatchSummary(JobRuns&, BatchWatch)> run;
        // Must be false for a document the run has not reached. Each run therefore looks at a
        // value of its own that the runs before it do not set.
        std::function<bool(const Record&)> changed;
        // The name under which the batch must report the second document when it is refused. For
        // an import it is the file's name without its folder.
        const char* secondName;
    };

    static std::vector<Run> runs()
    {
        const auto material = [](const Record& job) { return job[Zak1::material] == 100; };
        return {
            {"recalculation", Zak1::table(),
             [](JobRuns& runs, BatchWatch watch) {
                 return recalculateJobs(runs.company, Query(Zak1::table()),
                                        {DejHRod(runs.company), false, JobCategory::Material}, std::move(watch));
             },
             material, "Zakázka Z2"},
            {"completion", Zak1::table(),
             [](JobRuns& runs, BatchWatch watch) {
                 return completeJobs(runs.company, Query(Zak1::table()), runs.company.workingDate(), std::move(watch));
             },
             [](const Record& job) { return !job[Zak1::splneno].isEmpty(); }, "Zakázka Z2"},
            {"repricing", Zak2::table(),
             [](JobRuns& runs, BatchWatch watch) {
                 return repriceCalculations(runs.company, Query(Zak2::table()), CalculationRows::Both,
                                            std::move(watch));
             },
             [](const Record& calculation) { return calculation[Zak2::material] == 150; }, "Č.kalkulace K2"},
            {"import", Zak1::table(),
             [](JobRuns& runs, BatchWatch watch) {
                 return importJobFiles(runs.company, runs.files, std::move(watch)).summary;
             },
             [](const Record& job) { return job[Zak1::popis] == "Dovezená"; }, "Soubor z2.xml"},
        };
    }

    std::vector<Record> storedOf(const Table& table)
    {
        std::vector<Record> three;
        // Tables are told apart by address, since each is a single shared object. Any table other
        // than that of jobs yields the calculations. The order is that of insertion, so index 1 is
        // the second document.
        for (const Id id : &table == &Zak1::table() ? jobs : calculations)
            three.push_back(db.get(table, id));
        return three;
    }

    std::vector<Id> jobs;
    std::vector<Id> calculations;
    QTemporaryDir folder;
    QStringList files;
};

TEST_F(JobRuns, EachRunLeavesOutTheDocumentHeldElsewhereNamedByItsKeyAndGoesOn)
{
    const std::unique_ptr<Company> other = anotherWorkstation();
    for (const Run& run : runs()) {
        SCOPED_TRACE(run.name);
        // Read anew for each run, because the runs work one after another on the same books and
        // the earlier ones have already changed them.
        const std::vector<Record> before = storedOf(run.table);
        // The lock is taken through the other workstation's connection, since the run must meet it
        // as somebody else's. It lives for one pass of the loop and so covers the whole run.
        Locks held(other->db);
        ASSERT_TRUE(held.tryRecord(run.table, before[1].id()));

        // An empty watch never cancels, so the run has to get past the refused document by itself:
        // two are stored, one is refused, and the third shows that it went on.
        const BatchSummary summary = run.run(*this, {});
        EXPECT_EQ(summary.stored, 2);
        ASSERT_EQ(summary.refused.size(), 1u);
        EXPECT_EQ(summary.refused[0].name, run.secondName);
        EXPECT_TRUE(summary.refused[0].reason.contains("právě někdo mění")) << summary.refused[0].reason.toStdString();
        const std::vector<Record> after = storedOf(run.table);
        EXPECT_TRUE(run.changed(after[0]));
        EXPECT_EQ(after[1], before[1]);
        EXPECT_TRUE(run.changed(after[2]));
    }
}

TEST_F(JobRuns, EachRunStoppedAfterItsFirstDocumentLeavesTheRestUntouched)
{
    for (const Run& run : runs()) {
        SCOPED_TRACE(run.name);
        const std::vector<Record> before = storedOf(run.table);
        int asked = 0;
        // The first question is answered with no and the second with yes. One document stored and
        // two left thus shows that the run asks once before each document and stops between
        // documents, not inside one.
        const BatchSummary summary = run.run(*this, {.cancelled = [&] { return ++asked > 1; }});
        EXPECT_EQ(summary.stored, 1);
        EXPECT_EQ(summary.left, 2);
        const std::vector<Record> after = storedOf(run.table);
        EXPECT_TRUE(run.changed(after[0]));
        EXPECT_EQ(after[1], before[1]);
        EXPECT_EQ(after[2], before[2]);
    }
}

} // namespace
} // namespace kolt

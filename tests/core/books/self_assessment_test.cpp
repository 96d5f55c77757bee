/*
 * Writes the VAT self-assessment of a stored cash document and checks the new record, the link
 * back to the document and the posting. The fixture stores the document and remembers its posting,
 * and assess reads the document afresh before it proposes and writes the assessment. The other
 * tests let something get in the way, a change by another workstation or a failing statement, and
 * check that nothing is left behind.
 */
#include "bookkeeper.h"
#include "books/money/rows.h"
#include "books/vat/self_assessment.h"
#include "schema/cash.h"
#include "schema/kinds.h"
#include "support/failing_statements.h"

namespace kolt {
namespace {

/// A cash purchase of a thousand crowns on which the buyer owes the VAT, stored as its window stores it.
struct SelfAssessmentTest : testing::Test, Bookkeeper {
    SelfAssessmentTest()
    {
        header = newMoneyHeader(cashBook(), "PV", "V").set(Poklad::dph, true).set(Poklad::narok, "0");
        header.set(Poklad::dic, "DE123456789");
        header.set(Poklad::zaklad22, 1000)
            .set(Poklad::zaklad22c, 1000)
            .set(Poklad::kcs, 1000)
            .set(Poklad::castka, 1000);
        const MoneyDocument document{company, cashBook(), header, rows};
        bringInStep(document);
        writeMoneyDocument(document, SavedBy::run());
        // Kept from before the assessment, so that the tests can show that the document's posting
        // has not changed.
        posting = postingOf(header);
    }

    // Every test, also one whose assessment was refused, has to end with books that break no rule.
    void TearDown() override { EXPECT_EQ(breaches(), ""); }

    // The company is a parameter so that another workstation can assess the same document.
    QString assess(Company& at)
    {
        return writeSelfAssessment(at, header.id(), proposedSelfAssessment(at, stored(header)), preferredAnswers());
    }

    qint64 records() { return db.count(Query(Dph_odna::table())); }

    Record header{Poklad::table()};
    Records rows;
    QString posting;
};

TEST_F(SelfAssessmentTest, WritesItsRecordAndSavesTheCashDocumentAsItsWindowWould)
{
    // Read before the assessment: the tax is owed and claimed at once, so no cash may move.
    const Decimal balance = db.first(Pokladny::uct == "1")->value(Pokladny::stav).number();
    EXPECT_EQ(assess(company), "SD2600001");
    const Record record = *db.first(Query(Dph_odna::table()));
    EXPECT_EQ(record[Dph_odna::zaklad2], 1000);
    EXPECT_EQ(record[Dph_odna::dan2], 210);
    // The tax is 21 % of 1000, and the same account stands on both sides.
    EXPECT_EQ(postingOf(record), "343021/343021 210");
    const Record cash = stored(header);
    EXPECT_EQ(cash[Poklad::dph_odna], "SD2600001");
    EXPECT_EQ(cash[Poklad::uplat], record[Dph_odna::narok_dat]);
    EXPECT_EQ(postingOf(cash), posting);
    EXPECT_EQ(db.first(Pokladny::uct == "1")->value(Pokladny::stav).number(), balance);
}

TEST_F(SelfAssessmentTest, ACashDocumentThatChangedOrIsHeldMeanwhileIsRefusedAndNothingIsWritten)
{
    const auto other = anotherWorkstation();
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        QString refusal;
        qint64 records;
    };
    std::unique_ptr<Locks> held;
    // A copy taken before the second case removes the kind, so that the third can put it back.
    const Record kind = *db.first(Cisdokl::druh == "PV");
    // The order of the cases matters. The third inserts the removed kind again and leaves a real
    // assessment behind, so it has to come last.
    const Case cases[] = {
        {"held at another workstation",
         [&] {
             held = std::make_unique<Locks>(other->db);
             ASSERT_TRUE(held->tryRecord(Poklad::table(), header.id()));
         },
         "", 0},
        {"its kind removed", [&] { db.remove(Query(Cisdokl::table()).where(Cisdokl::druh == "PV")); },
         "Druh dokladu nebyl nalezen v Dokladové řadě!", 0},
        {"assessed at another workstation",
         [&] {
             db.insert(Record(kind));
             assess(*other);
         },
         "Pokladní doklad " + header[Poklad::doklad] + " již má samovyměření DPH SD2600001.", 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.meanwhile();
        // Read after the interference, because in the third case the other workstation has itself
        // changed the document.
        const Record before = stored(header);
        const QString error = errorOf([&] { assess(company); });
        EXPECT_FALSE(error.isEmpty());
        // An empty text stands for a refusal whose wording is not checked.
        if (!each.refusal.isEmpty()) {
            EXPECT_EQ(error, each.refusal);
        }
        EXPECT_EQ(records(), each.records);
        EXPECT_EQ(stored(header), before);
        // Releases the lock of the first case; otherwise the following ones could be refused
        // because of it.
        held.reset();
    }
}

TEST_F(SelfAssessmentTest, AFailedStatementWritesNothingAndBurnsNoNumber)
{
    const Record before = stored(header);
    const int failed = failEachStatement(
        db, [&] { assess(company); },
        [&] {
            ASSERT_EQ(records(), 0);
            ASSERT_EQ(stored(header), before);
            ASSERT_EQ(postingOf(before), posting);
        },
        {.counts = inTransactionOf(db)});
    EXPECT_GT(failed, 2);
    // The run that finally succeeds gets the first number of the series, so the failed runs before
    // it used none up.
    EXPECT_EQ(stored(header)[Poklad::dph_odna], "SD2600001");
}

} // namespace
} // namespace kolt

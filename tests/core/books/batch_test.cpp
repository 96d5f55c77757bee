/*
 * Runs several documents through one Batch and checks that each is stored or refused on its own. A
 * test calls save() once for each document with a function that writes it, and summary() then
 * tells how many were stored, unchanged, refused or left. Clocks moved by the test, a hook before
 * each database statement and a lock held by a second workstation bring about intervals and
 * failures at chosen points. The pairing of unmatched payments reports through the same kind of
 * summary.
 */
#include "bookkeeper.h"
#include "books/batch.h"
#include "books/payments/matching.h"
#include "schema/general_documents.h"
#include "schema/partners.h"
#include "store/locks.h"

namespace kolt {
namespace {

using namespace std::chrono_literals;

/// Receipts by general documents, each paying what its one row names.
struct Runs : testing::Test, Bookkeeper {
    // Unlike saveInvoice, savePayment files no partner, so the partners are put on file here. The
    // tests issue no invoice to 99999999, so a receipt in his name has none to pay.
    Runs()
    {
        for (const char* ico : {"25063677", "11111111", "99999999"})
            db.insert(Record(Cisico::table()).set(Cisico::ico, ico).set(Cisico::nazev, QString("Firma ") + ico));
    }
    void TearDown() override { EXPECT_EQ(breaches(), ""); }

    // One row of 1000 at 21 % makes 1210, the amount that the receipts carry, so one receipt pays
    // the invoice in full.
    Record invoice(const QString& variabil, const QString& ico)
    {
        Record invoice = newInvoice(ico).set(Poh1::variabil, variabil);
        saveInvoice(invoice, {invoiceRow(1000)});
        return invoice;
    }

    /// A receipt of one row that pays nothing yet, with its symbol and partner, as its window stores it.
    PayingDocument receipt(const QString& number, const QString& variabil, const QString& ico = {})
    {
        PayingDocument document = newPayment();
        document.head.set(Uct5::doklad, number).set(Uct5::ico, ico).set(Uct5::variabil, variabil);
        // The row has a symbol but neither the paired flag nor the id of a document, which
        // rowPaying would set. Pairing has to fill them in.
        document.rows = {Record(Uct5r::table()).set(Uct5r::kcs, 1210).set(Uct5r::variabil, variabil)};
        document.rows[0].set(Uct5r::ico, ico);
        return document;
    }

    std::vector<Message> told;
};

TEST_F(Runs, ABatchLeavesOutARefusedDocumentAndGoesOn)
{
    const std::vector invoices{invoice("1", "25063677"), invoice("2", "25063677"), invoice("3", "25063677")};
    std::vector<PayingDocument> payments;
    for (const Record& paid : invoices) {
        payments.push_back(newPayment());
        payments.back().head.set(Uct5::doklad, "ZP" + paid[Poh1::variabil]);
        payments.back().rows = {rowPaying(paid, 1210)};
    }
    // The second document fails in the middle of its writing: after half the statements that the first took.
    int statements = 0;
    // Zero means no failure, since the counter is already 1 when it is first compared.
    int failAt = 0;
    int half = 0;
    db.beforeStatement = [&] {
        if (++statements == failAt)
            throw Error("Disk je plný.");
    };
    std::vector<std::pair<qint64, qint64>> reported;
    auto now = std::chrono::steady_clock::time_point();
    // Each reading moves the clock by 150 ms, so one step stays below the quarter of a second and
    // two, 300 ms, exceed it.
    const BatchWatch watch{.progress = Progress([&](qint64 done, qint64 total) { reported.emplace_back(done, total); }),
                           .clock = [&] { return now += 150ms; }};

    Batch batch(db, {Uct5::doklad}, std::ssize(payments), watch);
    for (std::size_t i = 0; i < payments.size(); ++i) {
        statements = 0;
        // True means that the run may go on, not that the document was stored: the refused second
        // one returns true as well.
        EXPECT_TRUE(batch.save(payments[i].head, [&](const Notices& notices) {
            writeMoneyDocument({company, generalDocuments(), payments[i].head, payments[i].rows, {}, notices},
                               SavedBy::run());
        }));
        // The first document sets the point of failure for the second, and the second clears it
        // for the third. If the first took 20 statements, the tenth of the second throws.
        half = i == 0 ? statements / 2 : half;
        failAt = i == 0 ? half : 0;
    }
    db.beforeStatement = {};
    const BatchSummary summary = batch.summary();
    // Makes sure that the failure came late enough for something to have been started before it.
    ASSERT_GT(half, 2);

    EXPECT_EQ(summary.stored, 2);
    EXPECT_EQ(summary.left, 0);
    ASSERT_EQ(summary.refused.size(), 1u);
    EXPECT_EQ(summary.refused[0].name, "Doklad ZP2");
    EXPECT_EQ(summary.refused[0].reason, "Disk je plný.");
    EXPECT_EQ(summary.text(), "Uloženo dokladů: 2, beze změny: 0, odmítnuto: 1, nezpracováno: 0.\n"
                              "Doklad ZP2: Disk je plný.");
    // At most once in a quarter of a second, and at the end.
    EXPECT_EQ(reported, (std::vector<std::pair<qint64, qint64>>{{2, 3}, {3, 3}}));

    EXPECT_TRUE(stored(invoices[0])[Poh1::zaplaceno]);
    EXPECT_FALSE(stored(invoices[1])[Poh1::zaplaceno]);
    // The whole record is compared, so a leftover change in any column of the unpaid invoice would
    // show.
    EXPECT_EQ(stored(invoices[1]), invoices[1]);
    EXPECT_TRUE(stored(invoices[2])[Poh1::zaplaceno]);
    EXPECT_EQ(db.count(Uct5::table()), 2);
    EXPECT_EQ(db.count(Poh1p::table()), 2);
}

TEST_F(Runs, ACancelledBatchStopsBetweenDocuments)
{
    const Record paid = invoice("1", "25063677");
    int asked = 0;
    // The first question gets false, as 1 > 1 does not hold, and the second gets true. The batch
    // is told of three documents, so two are left.
    Batch batch(db, {Uct5::doklad}, 3, {.cancelled = [&] { return ++asked > 1; }});
    PayingDocument first = receipt("A", "1");
    EXPECT_TRUE(batch.save(first.head, [&](const Notices&) {
        writeMoneyDocument({company, generalDocuments(), first.head, first.rows}, SavedBy::run());
    }));
    bool wrote = false;
    EXPECT_FALSE(batch.save(first.head, [&](const Notices&) { wrote = true; }));
    EXPECT_FALSE(batch.save(first.head, [&](const Notices&) { wrote = true; }));
    const BatchSummary summary = batch.summary();

    EXPECT_FALSE(wrote);
    EXPECT_EQ(asked, 2) << "once cancelled, the run asks no more";
    EXPECT_EQ(summary.stored, 1);
    EXPECT_EQ(summary.left, 2);
    EXPECT_TRUE(summary.refused.empty());
    EXPECT_EQ(db.count(Uct5::table()), 1);
}

// Written in groups, each document is still on its own: a refused one takes nothing of the others with it. A group is
// committed once the interval has passed and at the summary; a batch left without its summary loses the documents
// since the last commit, whole.
TEST_F(Runs, DocumentsWrittenInGroupsAreCommittedAtTheIntervalEachOnItsOwn)
{
    // Time stands still unless the test moves it, so the test decides which document ends a group.
    auto now = std::chrono::steady_clock::time_point();
    const BatchWatch watch{.interval = 10ms, .clock = [&] { return now; }};
    const auto write = [&](Batch& batch, const QString& number, bool refused = false) {
        PayingDocument document = receipt(number, "1");
        batch.save(document.head, [&](const Notices&) {
            writeMoneyDocument({company, generalDocuments(), document.head, document.rows}, SavedBy::run());
            // Thrown after the document was written, while A still waits in the same open group.
            // Undoing B must therefore not undo A.
            if (refused)
                throw Refusal("Nelze.");
        });
    };
    {
        // The batch goes out of scope without a call of summary(), which is what loses D.
        Batch batch(db, {Uct5::doklad}, 4, watch, BatchWrites::InGroups);
        write(batch, "A");
        write(batch, "B", true);
        now += 10ms;
        write(batch, "C"); // ends the group of A and C
        EXPECT_FALSE(db.inTransaction());
        write(batch, "D"); // left in a group that is never committed
    }
    EXPECT_FALSE(db.inTransaction());
    // These are A and C: B was refused and D was never committed.
    EXPECT_EQ(db.count(Uct5::table()), 2);
    Batch batch(db, {Uct5::doklad}, 1, watch, BatchWrites::InGroups);
    // The clock does not move here, so it is the summary that commits E.
    write(batch, "E");
    EXPECT_EQ(batch.summary().stored, 1);
    EXPECT_EQ(db.count(Uct5::table()), 3);
}

TEST_F(Runs, WhatARefusedDocumentWasToldIsDroppedWithIt)
{
    Batch batch(db, {Uct5::doklad}, 2, {.interval = 0ms});
    // The record has no number to be named by, so the summary falls back on its place in the run,
    // "Záznam 2".
    const Record named(Uct5::table());
    batch.save(named, [](const Notices& notices) { warn(notices, "Uloženo s výhradou."); });
    batch.save(named, [](const Notices& notices) {
        warn(notices, "Ztraceno.");
        throw Refusal("Nelze.");
    });
    const BatchSummary summary = batch.summary();
    ASSERT_EQ(summary.told.size(), 1u);
    EXPECT_EQ(summary.told[0].text, "Uloženo s výhradou.");
    EXPECT_EQ(summary.refused.at(0).name, "Záznam 2");
}

TEST_F(Runs, PairingTakesOnlyTheOneDocumentOfTheSymbolAndThePartner)
{
    const Record bySymbol = invoice("111", "25063677");
    const Record ofAnother = invoice("222", "11111111");
    const Record held = invoice("333", "25063677");
    // A fits by symbol and partner, B has a symbol that no invoice has, C has the symbol of
    // another partner's invoice, and D names no partner but fits by its symbol.
    PayingDocument paying = receipt("A", "111", "25063677");
    PayingDocument unknown = receipt("B", "999", "25063677");
    PayingDocument otherPartner = receipt("C", "222", "99999999");
    PayingDocument locked = receipt("D", "333");
    for (PayingDocument* document : {&paying, &unknown, &otherPartner, &locked})
        savePayment(*document);
    const auto elsewhere = anotherWorkstation();
    Locks heldElsewhere(elsewhere->db);
    // The invoice that D would pay is locked from another workstation, so D must be refused while
    // the run goes on with the others.
    ASSERT_TRUE(heldElsewhere.tryRecord(Poh1::table(), held.id()));

    const BatchSummary summary =
        pairUnmatched(company, generalDocuments(), Uct5::pv == QString("P"), refusingQuestions());

    // A is stored, C is unchanged and D is refused.
    EXPECT_EQ(summary.stored, 1);
    EXPECT_EQ(summary.unchanged, 1) << "a symbol that no open document has is not read";
    ASSERT_EQ(summary.refused.size(), 1u);
    EXPECT_EQ(summary.refused[0].name, "Doklad " + stored(locked.head)[Uct5::doklad]);

    const Record row = db.rowsOf(Uct5r::table(), paying.head.id()).at(0);
    EXPECT_TRUE(row[Uct5r::sparovano]);
    EXPECT_EQ(row[Uct5r::id_evid], bySymbol.id());
    EXPECT_EQ(row[Uct5r::kcs], 1210) << "the money that moved stays";
    EXPECT_TRUE(stored(bySymbol)[Poh1::zaplaceno]);
    EXPECT_EQ(db.rowsOf(Poh1p::table(), bySymbol.id()).size(), 1u);
    for (const PayingDocument* document : {&unknown, &otherPartner, &locked})
        EXPECT_FALSE(db.rowsOf(Uct5r::table(), document->head.id()).at(0)[Uct5r::sparovano]);
    EXPECT_FALSE(stored(ofAnother)[Poh1::zaplaceno]);
    EXPECT_EQ(stored(held), held);

    // Once the lock is gone, the next run pairs what was left out, and nothing twice.
    heldElsewhere.release();
    const BatchSummary again =
        pairUnmatched(company, generalDocuments(), Uct5::pv == QString("P"), refusingQuestions());
    // Only D is paired now. A was paired in the first run, and its invoice must still have a
    // single payment.
    EXPECT_EQ(again.stored, 1);
    EXPECT_TRUE(stored(held)[Poh1::zaplaceno]);
    EXPECT_EQ(db.rowsOf(Poh1p::table(), bySymbol.id()).size(), 1u);
}

TEST_F(Runs, ADocumentWithoutAnAnswererRefusesTheQuestion)
{
    Record header = newMoneyHeader(cashBook(), "PP");
    Records rows;
    // No answerer is passed, so the question itself becomes the text of the error and no message
    // is shown.
    const MoneyDocument document{company, cashBook(), header, rows};
    EXPECT_EQ(errorOf([&] { document.ask("Přepsat?", true, "Pokladna"); }), "Přepsat?");
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
} // namespace kolt

#include "bookkeeper.h"
#include "books/payments/matching_runs.h"
#include "books/payments/older_foreign_runs.h"
#include "schema/general_documents.h"
#include "schema/partners.h"

namespace kolt {
namespace {

/// Receipts by general documents of one row each, paired by the customer run with issued invoices.
struct MatchingRuns : testing::Test, Bookkeeper {
    MatchingRuns()
    {
        for (const char* ico : {"25063677", "11111111"})
            db.insert(Record(Cisico::table()).set(Cisico::ico, ico).set(Cisico::nazev, QString("Firma ") + ico));
    }
    void TearDown() override { EXPECT_EQ(breaches(), ""); }

    Record invoice(const QString& variabil, const QString& ico = "25063677")
    {
        Record invoice = newInvoice(ico).set(Poh1::variabil, variabil);
        saveInvoice(invoice, {invoiceRow(1000)});
        return invoice;
    }

    /// A receipt of 1 210 that pays nothing yet, with its symbol and partner, as its window stores it.
    PayingDocument receipt(const QString& variabil, const QString& ico = "25063677")
    {
        PayingDocument document = newPayment();
        document.head.set(Uct5::ico, ico).set(Uct5::variabil, variabil);
        document.rows = {Record(Uct5r::table()).set(Uct5r::kcs, 1210).set(Uct5r::variabil, variabil)};
        savePayment(document);
        return document;
    }

    Record rowOf(const PayingDocument& document) { return db.rowsOf(Uct5r::table(), document.head.id()).at(0); }

    /// What the runs may change, as the database holds it.
    std::vector<Records> books()
    {
        std::vector<Records> tables;
        for (const Table* table : {&Poh1::table(), &Poh1p::table(), &Uct5::table(), &Uct5r::table(), &Uct2r::table()})
            tables.push_back(db.select(Query(*table).orderBy(idColumn)));
        return tables;
    }
};

TEST_F(MatchingRuns, ARowPaysTheOpenInvoiceOfItsSymbolAndPartnerAndASecondRunChangesNothing)
{
    const Record ofAnother = invoice("111", "11111111");
    const Record first = invoice("111");
    const PayingDocument paying = receipt("111");
    const PayingDocument unknown = receipt("999");

    const BatchSummary summary = runMatching(company, customerMatching());

    EXPECT_EQ(summary.stored, 1);
    EXPECT_TRUE(summary.refused.empty());
    EXPECT_EQ(rowOf(paying)[Uct5r::id_evid], first.id());
    EXPECT_TRUE(stored(first)[Poh1::zaplaceno]);
    EXPECT_EQ(db.rowsOf(Poh1p::table(), first.id()).at(0)[Poh1p::zaplzpusob], "VÚD");
    EXPECT_EQ(stored(ofAnother), ofAnother);
    EXPECT_FALSE(rowOf(unknown)[Uct5r::sparovano]);

    const std::vector<Records> before = books();
    const BatchSummary again = runMatching(company, customerMatching());
    EXPECT_EQ(again.stored, 0);
    EXPECT_EQ(books(), before);
}

TEST_F(MatchingRuns, ACancelledRunLeavesThePairedDocumentsPairedAndTheRestUntouched)
{
    std::vector<PayingDocument> receipts;
    for (int n = 1; n <= 4; ++n) {
        invoice(QString::number(n));
        receipts.push_back(receipt(QString::number(n)));
    }
    // The user stops the run once two documents are paired.
    const BatchSummary summary =
        runMatching(company, customerMatching(), {.cancelled = [&] { return db.count(Query(Poh1p::table())) >= 2; }});

    EXPECT_EQ(summary.stored, 2);
    EXPECT_EQ(summary.left, 2);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(rowOf(receipts[n])[Uct5r::sparovano], n < 2) << n;
    EXPECT_EQ(db.count(Poh1p::table()), 2);
}

TEST_F(MatchingRuns, TwoWorkstationsRunningAtOncePayNothingTwice)
{
    // Each invoice has two receipts that would pay it whole. The other workstation runs in the middle of this one's
    // run, between two of its statements outside a transaction, at the next statement in each round: so some round
    // finds this one between choosing what a receipt pays and locking it, however many steps come before.
    const auto other = anotherWorkstation();
    std::vector<Record> invoices;
    qint64 pairedThere = 0;
    qint64 leftOut = 0;
    for (int round = 0; round < 48; ++round) {
        for (int n = 0; n < 3; ++n) {
            const QString symbol = QString("%1%2").arg(round + 1).arg(n);
            invoices.push_back(invoice(symbol));
            receipt(symbol);
            receipt(symbol);
        }
        int statements = 0;
        db.beforeStatement = [&] {
            if (!db.inTransaction() && ++statements == 1 + round)
                pairedThere += runMatching(*other, customerMatching()).stored;
        };
        leftOut += std::ssize(runMatching(company, customerMatching()).refused);
        db.beforeStatement = {};
    }
    EXPECT_GT(pairedThere, 0);
    EXPECT_GT(leftOut, 0) << "some rounds let the other workstation pay what this one had chosen";
    // What was left out by a lock held elsewhere is paired by the next run.
    runMatching(company, customerMatching());
    for (const Record& paid : invoices) {
        EXPECT_EQ(db.rowsOf(Poh1p::table(), paid.id()).size(), 1u) << paid[Poh1::variabil].toStdString();
        EXPECT_EQ(stored(paid)[Poh1::zaplkcs], stored(paid)[Poh1::kcs]);
    }
    EXPECT_EQ(db.count(Query(Uct5r::table()).where(Uct5r::sparovano)), std::ssize(invoices));
}

/// The main bar's percentages, as a run drew them.
std::vector<int> mainBar(const std::function<void(const StepBars&)>& run)
{
    std::vector<int> drawn;
    run({.whole = [&](const QString&, int percent) { drawn.push_back(percent); }});
    return drawn;
}

TEST_F(MatchingRuns, TheMainBarHasItsOwnPartsAndStandsShortOfItsEndUntilTheClosingText)
{
    invoice("111");
    receipt("111");
    const auto customers = [&](const StepBars& progress) { runMatching(company, customerMatching(), {}, progress); };
    // The first run makes both passes: 15 steps and 2 passes of 19 parts.
    const std::vector<int> first = mainBar(customers);
    EXPECT_TRUE(std::ranges::is_sorted(first));
    EXPECT_EQ(first.at(first.size() - 2), 89);
    EXPECT_EQ(first.back(), 100);
    // Later runs make none: 15 of 19.
    const std::vector<int> later = mainBar(customers);
    EXPECT_EQ(later.at(later.size() - 2), 79);
    // The suppliers' run has 19 steps of 22 parts.
    const std::vector<int> suppliers =
        mainBar([&](const StepBars& progress) { runMatching(company, supplierMatching(), {}, progress); });
    EXPECT_EQ(suppliers.at(suppliers.size() - 2), 95);
    // The older suppliers' run has nine steps of twelve parts.
    const std::vector<int> older = mainBar(
        [&](const StepBars& progress) { runOlderForeignMatching(company, olderForeignSuppliers(), {}, progress); });
    EXPECT_EQ(older.at(older.size() - 2), 75);
    EXPECT_EQ(older.back(), 100);
}

} // namespace
} // namespace kolt

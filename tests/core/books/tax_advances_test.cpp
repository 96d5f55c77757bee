/*
 * Checks that a tax advance and the VAT it brings are written as one whole, in either edition of
 * the books. A bank receipt is saved first and the advance takes it as its payment; then a save, a
 * correction and a deletion are each run with failing statements. The books are read into one
 * string, so an expected text shows the advance, its payment's row and the journals together, and
 * comparing two such strings shows whether anything moved.
 */
#include "bookkeeper.h"
#include "books/money/amounts.h"
#include "books/money/rows.h"
#include "books/money/tax_advance_payments.h"
#include "company/keys/posting.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "support/failing_statements.h"

namespace kolt {
namespace {

struct TaxAdvances : testing::TestWithParam<TestCompany::Edition>, Bookkeeper {
    TaxAdvances() : Bookkeeper(GetParam()) {}

    /// A receipt of this amount on one row of a bank entry, which is to give a tax advance.
    TaxAdvancePayment paidByBank(const Decimal& amount)
    {
        Record header = newMoneyHeader(bankStatements(), "BP", "P");
        Records rows;
        const MoneyDocument entry{company, bankStatements(), header, rows};
        // The reference is good while this is the only row; another row added to the list may move
        // it, so it would have to be taken again.
        Record& row = rows.emplace_back(newMoneyRow(entry));
        amountChanged(entry, row.set(field::danzal, true).set(Bankar::kcs, amount), Bankar::kcs);
        bringInStep(entry);
        writeMoneyDocument(entry, SavedBy::run());
        // The ids are read after the write, and together with the table they are what the advance
        // later finds its payment by.
        return {&bankStatements(), header.id(), rows.at(0).id()};
    }

    /// What the books keep of tax advances: the advances, their payments' rows and both journals' lines.
    QString books()
    {
        // Rows are taken in the order of their ids, so equal books give equal text. "posted" tells
        // only whether id_denik is other than zero. A journal without lines still leaves its empty
        // part, which is why the texts expected of tax records have "; ;" in them.
        QStringList kept;
        for (const Record& advance : db.select(Query(Danzal::table()).orderBy(idColumn)))
            kept << QString("%1 %2 posted %3 claimed %4")
                        .arg(advance[Danzal::doklad], advance[Danzal::kcs].toString())
                        .arg(advance[Danzal::id_denik] != 0)
                        .arg(advance[Danzal::uplatneno]);
        for (const Record& row : db.select(Query(Bankar::table()).orderBy(idColumn)))
            kept << "row " + row[Bankar::dokladdz];
        kept << describe(db.select(Query(Uct2r::table()).orderBy(idColumn)));
        for (const Record& line : db.select(Query(Uct8r::table()).orderBy(idColumn)))
            kept << line[Uct8r::sloupec] + " " + line[Uct8r::kcs].toString();
        return kept.join("; ");
    }
};

/// Its VAT enters the books, as each edition keeps them, with the tax advance or not at all: saved, corrected and
/// deleted, with any statement of the road failing.
TEST_P(TaxAdvances, ASaveOrDeletionThatFailsChangesNeitherTheBooksNorTheAdvance)
{
    const TaxAdvancePayment payment = paidByBank(1210);
    const QString paid = books();
    Record advance = Record(Danzal::table()).set(Danzal::doklad, "DZ1");
    takePayment(company, advance, payment);
    // Both the record in memory and the stored books are compared with copies taken on entry,
    // after each failure. The action also goes through in the end: the texts expected after each
    // call are those of the finished save or deletion.
    const auto failing = [&](const std::function<void()>& action) {
        const Record entered = advance;
        const QString before = books();
        failEachStatement(db, action, [&] {
            ASSERT_EQ(advance, entered);
            ASSERT_EQ(books(), before);
        });
        EXPECT_EQ(breaches(), "");
    };

    failing([&] { writeTaxAdvance(company, advance, payment, SavedBy::run()); });
    EXPECT_EQ(books(), GetParam() == FullBooks
                           ? "DZ1 1210 posted 1 claimed 0; row DZ1; 221000/648000 1210; 324000/343021 210"
                           : "DZ1 1210 posted 1 claimed 1; row DZ1; ; 2.03. 1000; 4.01. 210");

    // Moves the same 1210 from the basic to the reduced rate: 12 % of 1080.36 is 129.6432, rounded
    // to 129.64, and the two make 1210 again. The payment's line thus stays and only the tax line
    // changes.
    advance.set(Danzal::zaklad2, 0).set(Danzal::zaklad1, 1080.36_d);
    taxBase(company, advance, Slot::Basic);
    taxBase(company, advance, Slot::Reduced);
    failing([&] { writeTaxAdvance(company, advance, std::nullopt, SavedBy::run()); });
    EXPECT_EQ(books(), GetParam() == FullBooks
                           ? "DZ1 1210 posted 1 claimed 0; row DZ1; 221000/648000 1210; 324000/343012 129.64"
                           : "DZ1 1210 posted 1 claimed 1; row DZ1; ; 2.03. 1080.36; 4.01. 129.64");

    failing([&] { deleteTaxAdvance(company, advance.id(), SavedBy::run()); });
    // The text was taken before the advance existed, so the deletion must also empty the advance's
    // number on the bank row.
    EXPECT_EQ(books(), paid);
}

TEST_P(TaxAdvances, WithItsAutomaticPostingOffItsTaxStaysOutOfTheBooks)
{
    company.oFConfig.set(lVrkAutoEDPH, false);
    const TaxAdvancePayment payment = paidByBank(1210);
    const QString paid = books();
    Record advance = Record(Danzal::table()).set(Danzal::doklad, "DZ1");
    takePayment(company, advance, payment);
    writeTaxAdvance(company, advance, payment, SavedBy::run());
    // Before the advance its row reads "row " with no number, so putting DZ1 there gives the only
    // change expected besides the advance itself.
    EXPECT_EQ(books(), "DZ1 1210 posted 0 claimed 0; " + QString(paid).replace("row ", "row DZ1"));
    EXPECT_EQ(breaches(), "");
}

INSTANTIATE_TEST_SUITE_P(Editions, TaxAdvances, testing::Values(TestCompany::FullBooks, TestCompany::TaxRecords),
                         [](const auto& info) {
                             return info.param == TestCompany::FullBooks ? "FullBooks" : "TaxRecords";
                         });

} // namespace
} // namespace kolt

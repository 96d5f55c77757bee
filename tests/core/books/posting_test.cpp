#include "bookkeeper.h"
#include "books/ledger/turnovers.h"
#include "company/keys/periods.h"
#include "company/keys/posting.h"
#include "schema/cash.h"
#include "schema/kinds.h"
#include "schema/payables.h"

namespace kolt {
namespace {

struct Posting : testing::Test, Bookkeeper {
    void TearDown() override { EXPECT_EQ(breaches(), ""); }

    Record account(const QString& ucet, const QString& stred = {}) { return *najdiucet(company, ucet, stred); }

    Record invoice = newInvoice();
};

TEST_F(Posting, TakesAccountsFromTheRowThenTheSlotThenTheKind)
{
    db.update(Cisdokl::druh == "FV", {{Cisdokl::d5, "601000"}});
    db.insert(Record(Uct1::table()).set(Uct1::ucet, "604000").set(Uct1::stred, "A"));
    saveInvoice(invoice, {invoiceRow(1000).set(Poh1r::kcraduct, 999.99_d), invoiceRow(100, "12"), invoiceRow(0),
                          invoiceRow(-50).set(Poh1r::d, "604000").set(Poh1r::stredisko, "A")});

    EXPECT_EQ(postingOf(invoice), "311000/602000 999.99; 311000/601000 100; 311000/604000 -50; 311000/602000 0.01; "
                                  "311000/343021 199.5; 311000/343012 12");
    EXPECT_EQ(account("311000")[Uct1::md03], invoice[Poh1::kcs]);
    EXPECT_EQ(account("604000", "A")[Uct1::zustatek], 50);
    EXPECT_EQ(account("604000")[Uct1::zustatek], 0);
    EXPECT_EQ(messages, QStringList());
}

TEST_F(Posting, MovesTheReceivableByTheTotalDespiteAnAdvanceAtAnotherRate)
{
    invoice.set(Poh1::mena, "EUR").set(Poh1::kurz, 25).set(Poh1::radkycizi, true);
    invoice.set(Poh1::zaloha22c, 40).set(Poh1::zaloha22, 960);
    saveInvoice(invoice, {invoiceRow(100).set(Poh1r::kcraduct, 2500)});
    EXPECT_EQ(postingOf(invoice), "311000/602000 2500; 311000/602000 -40; 311000/343021 315; 311000/324000 -960");
    EXPECT_EQ(account("311000")[Uct1::zustatek], 1815);
}

TEST_F(Posting, KeepsCorrectedLinesUntilSomethingThatItReadsChanges)
{
    saveInvoice(invoice, {invoiceRow(1000)});
    Records lines = journalLinesOf(company, invoice);
    lines[0].set(Uct2r::kcs, 600);
    lines.push_back(Record(Uct2r::table()).set(Uct2r::md, "311000").set(Uct2r::d, "604000").set(Uct2r::kcs, 400));
    replaceJournalLines(company, invoice, lines);

    EXPECT_EQ(saveInvoice(invoice.set(Poh1::konstsym, "0308"), {invoiceRow(1000)}).outcome, PostingResult::Kept);
    EXPECT_EQ(account("604000")[Uct1::d03], 400);

    saveInvoice(invoice.set(Poh1::pripad, Date(2026, 2, 28)), {invoiceRow(1000)});
    EXPECT_EQ(account("604000")[Uct1::dkon], 0);
    EXPECT_EQ(account("602000")[Uct1::d02], 1000);
    EXPECT_EQ(db.count(Uct2::table()), 1);

    deletePosting(company, invoice);
    EXPECT_EQ(account("311000")[Uct1::zustatek], 0);
    EXPECT_EQ(db.count(Uct2r::table()), 0);
}

TEST_F(Posting, FollowsTheSettingsOfPeriodAndApproval)
{
    company.oFConfig.set(nVrkObdobiPosun, 6).set(lVrkAutoSchvaleno, false);
    saveInvoice(invoice, {invoiceRow(100)});
    EXPECT_EQ(account("602000")[Uct1::dkon], 0);
    setApproved(company, Uct2::table(), invoice[Poh1::id_denik], true);
    EXPECT_EQ(account("602000")[Uct1::d09], 100);

    company.oFConfig.set(lVrkAutoObdobi, false).set(cVrkObdPoh, "13").set(lVrkAutoSchvaleno, true);
    saveInvoice(invoice, {invoiceRow(200)});
    EXPECT_EQ(account("602000")[Uct1::dzav], 200);
    EXPECT_EQ(account("602000")[Uct1::dkon], 0);
}

TEST_F(Posting, TellsWhatIsLeftUndone)
{
    db.update(Cisdokl::druh == "FV", {{Cisdokl::dan22d, ""}});
    EXPECT_TRUE(saveInvoice(invoice, {invoiceRow(100)}).warning.contains("chybí účet"));
    EXPECT_EQ(postingOf(invoice), "311000/602000 100; 311000/ 21");

    EXPECT_TRUE(saveInvoice(invoice.set(Poh1::stara, true), {invoiceRow(200)}).warning.contains("uzavřeného období"));
    EXPECT_EQ(account("602000")[Uct1::dkon], 100);
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(Posting, OfTheArchiveStaysOutOfTheTurnovers)
{
    saveInvoice(invoice.set(Poh1::stara, true).set(Poh1::archiv, true), {invoiceRow(100)});
    EXPECT_EQ(db.count(Uct2rc::table()), 2);
    EXPECT_EQ(account("602000")[Uct1::dkon], 0);
}

TEST_F(Posting, OfCashSplitsItemsAndUsesTheAccountOfTheCashRegister)
{
    company.oFConfig.set(lVrkPoklUct, true);
    db.insert(Record(Pokladny::table()).set(Pokladny::uct, "2").set(Pokladny::pomuct, "211002"));
    Record voucher(Poklad::table());
    db.insert(voucher.set(Poklad::druh, "PV").set(Poklad::pv, "V").set(Poklad::uct, "2").set(Poklad::kcs, 122));
    Record item(Pokladr::table());
    item.set(Pokladr::id, 7).set(Pokladr::md, "518000");
    item.set(Pokladr::kcs, 121).set(Pokladr::zaklad22, 100).set(Pokladr::dan22, 21);
    Record goods(Pokladrr::table());
    goods.set(Pokladrr::id_hlavar, 7).set(Pokladrr::dan, "21.0").set(Pokladrr::kcrad, 70).set(Pokladrr::md, "131000");

    post(company, voucher, postingRequestOf(company, voucher, {item}, {goods}));
    EXPECT_EQ(postingOf(voucher), "131000/211002 70; 518000/211002 30; 343021/211002 21; 501000/211002 1");
    db.remove(Pokladny::uct == "2");
    deletePosting(company, voucher);
    db.remove(Poklad::table(), voucher.id());
}

TEST_F(Posting, OfSelfAssessedImportVatComesOnTopOfTheTotal)
{
    Record declaration(ZavJcd::table());
    db.insert(declaration.set(ZavJcd::druh, "FP").set(ZavJcd::kcs, 500).set(ZavJcd::dan22, 210));
    post(company, declaration, postingRequestOf(company, declaration));
    EXPECT_EQ(postingOf(declaration), "518000/321000 290; 343021/321000 210");
    db.update(declaration.set(ZavJcd::ex, "IM"));
    post(company, declaration, postingRequestOf(company, declaration));
    // The office is owed the duties alone; the tax is claimed and declared on the VAT account.
    EXPECT_EQ(postingOf(declaration), "518000/321000 500; 343021/343021 210");
}

TEST_F(Posting, IsRecomputedWithTheFaultsOfTheJournalInOrder)
{
    const auto write = [&](const char* doklad, bool approved, int year, const char* md, const char* d, int amount) {
        Record head(Uct2::table());
        head.set(Uct2::zdroj, "Převod").set(Uct2::doklad, doklad).set(Uct2::obdobi, "00");
        db.insert(head.set(Uct2::schvaleno, approved).set(Uct2::datpripad, Date(year, 1, 1)));
        Record line = Record(Uct2r::table()).set(Uct2r::id_hlava, head.id()).set(Uct2r::kcs, amount);
        db.insert(line.set(Uct2r::md, md).set(Uct2r::d, d).set(Uct2r::stred, year == 2026 ? "" : "A"));
    };
    write("4", true, 2026, "", "999", 1);
    write("3", true, 2025, "998", "311000", 10);
    write("2", true, 2026, "", "311000", 0);
    write("1", false, 2026, "997", "311000", 100);
    EXPECT_TRUE(breaches().contains("dote is 0, but should be 10"));
    EXPECT_TRUE(breaches().contains("account 999: has no record in the accounts file"));

    EXPECT_EQ(recomputeTurnovers(company), (QStringList{
                                               "Převod - doklad č.1 : je neschválený.",
                                               "U 1 dokladů rok účetního případu neodpovídá zpracovávanému roku.",
                                               "Převod - doklad č.3: Účet MD 998 na středisku A nenalezen.",
                                               "Převod - doklad č.4: Účet MD je prázdný.",
                                               "Převod - doklad č.4: Účet D 999 nenalezen.",
                                           }));
    EXPECT_EQ(account("311000")[Uct1::zustatek], -10);

    company.oFConfig.set(nVrkZpusobOte, LedgerOpening::ByBalances);
    db.update(Uct1::ucet == "311000", {{Uct1::mdpoc, 500}});
    recomputeTurnovers(company);
    EXPECT_EQ(account("311000")[Uct1::zustatek], 500);

    db.remove(Uct2r::md == "998" || Uct2r::d == "999");
    recomputeTurnovers(company);
}

TEST_F(Posting, MakesTheRecordOfAnAccountThatTheFileLacks)
{
    db.insert(Record(Uct1::table()).set(Uct1::ucet, "604900").set(Uct1::stred, "A"));
    saveInvoice(invoice, {invoiceRow(100).set(Poh1r::d, "604100"), invoiceRow(50).set(Poh1r::d, "604100"),
                          invoiceRow(30).set(Poh1r::d, "604900").set(Poh1r::stredisko, "B")});

    EXPECT_EQ(account("604100")[Uct1::d03], 150);
    EXPECT_EQ(db.count(Uct1::ucet == "604100"), 1);
    EXPECT_EQ(account("604900", "B")[Uct1::stred], "B");
    EXPECT_EQ(account("604900", "B")[Uct1::d03], 30);
}

TEST(TaxRecords, RealiseAnInvoiceInProportionToItsColumns)
{
    Bookkeeper books(TestCompany::TaxRecords);
    Record invoice = books.newInvoice();
    books.saveInvoice(invoice, {books.invoiceRow(1000)});
    EXPECT_EQ(books.postingOf(invoice), "2.02. 1000; 4.01. 210");
    const auto realised = [&] { return books.describe(journalLinesOf(books.company, invoice), Uct9r::real_kcs); };

    PayingDocument payment = books.newPayment();
    payment.rows = {books.rowPaying(invoice, 605)};
    books.savePayment(payment);
    EXPECT_EQ(books.postingOf(payment.head), "2.02. 500; 4.01. 105");
    EXPECT_EQ(realised(), "2.02. 500; 4.01. 105");

    books.saveInvoice(invoice = books.stored(invoice), {books.invoiceRow(2000)});
    EXPECT_EQ(realised(), "2.02. 500; 4.01. 105");
    books.deletePayment(payment);
    EXPECT_EQ(realised(), "2.02. 0; 4.01. 0");
    EXPECT_EQ(books.breaches(), "");
}

} // namespace
} // namespace kolt

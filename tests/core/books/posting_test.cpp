/*
 * Posts invoices, cash vouchers, customs declarations and payments into the journal, and checks
 * the journal lines and the account turnovers that follow from them. The Posting tests compare
 * postingOf(), which gives lines as debit/credit accounts and amount, with the sums that account()
 * reads from the accounts file; TearDown then has breaches() check that journal and accounts
 * agree. The TaxRecords test does the same for the columns of tax records. The last two tests draw
 * random new documents and pass them to PlainPostings, which saves them and holds the result
 * against a posting made after the insert.
 */
#include "bookkeeper.h"
#include "books/debt/document.h"
#include "books/ledger/turnovers.h"
#include "books/money/amounts.h"
#include "books/money/rows.h"
#include "company/keys/edition.h"
#include "company/keys/periods.h"
#include "company/keys/posting.h"
#include "plain_posting.h"
#include "schema/cash.h"
#include "schema/kinds.h"
#include "schema/payables.h"

namespace kolt {
namespace {

struct Posting : testing::Test, Bookkeeper {
    void TearDown() override { EXPECT_EQ(breaches(), ""); }

    // Reads the account afresh from the database on every call, so turnovers are seen as last
    // written. The account must be in the file, as the result is dereferenced at once.
    Record account(const QString& ucet, const QString& stred = {}) { return *najdiucet(company, ucet, stred); }

    Record invoice = newInvoice();
};

TEST_F(Posting, TakesAccountsFromTheRowThenTheSlotThenTheKind)
{
    // Gives the kind an account of its own for the 12 % row, so the 100 goes to 601000 while the
    // 21 % row without an account falls to 602000.
    db.update(Cisdokl::druh == "FV", {{Cisdokl::d5, "601000"}});
    db.insert(Record(Uct1::table()).set(Uct1::ucet, "604000").set(Uct1::stred, "A"));
    saveInvoice(invoice, {invoiceRow(1000).set(Poh1r::kcraduct, 999.99_d), invoiceRow(100, "12"), invoiceRow(0),
                          invoiceRow(-50).set(Poh1r::d, "604000").set(Poh1r::stredisko, "A")});

    // The zero row gives no line. The 0.01 by which the row's 999.99 falls short of its base of
    // 1000 gets a line of its own, and the tax is 21 % of 1000 - 50, which is 199.5, and 12 % of
    // 100.
    EXPECT_EQ(postingOf(invoice), "311000/602000 999.99; 311000/601000 100; 311000/604000 -50; 311000/602000 0.01; "
                                  "311000/343021 199.5; 311000/343012 12");
    EXPECT_EQ(account("311000")[Uct1::md03], invoice[Poh1::kcs]);
    // A credit of -50 counts as a balance of +50, and it belongs to the record of centre A; the
    // record of the same account without a centre stays at 0.
    EXPECT_EQ(account("604000", "A")[Uct1::zustatek], 50);
    EXPECT_EQ(account("604000")[Uct1::zustatek], 0);
    EXPECT_EQ(messages, QStringList());
}

TEST_F(Posting, MovesTheReceivableByTheTotalDespiteAnAdvanceAtAnotherRate)
{
    invoice.set(Poh1::mena, "EUR").set(Poh1::kurz, 25).set(Poh1::radkycizi, true);
    // The advance of 40 was taken at 960 / 40 = 24, while the invoice runs at 25.
    invoice.set(Poh1::zaloha22c, 40).set(Poh1::zaloha22, 960);
    saveInvoice(invoice, {invoiceRow(100).set(Poh1r::kcraduct, 2500)});
    // At the invoice's rate the advance would be 1000, so the 40 missing from 960 is taken off the
    // revenue. The tax is 21 % of (100 - 40) * 25, which is 315, and the lines add up to 1815, the
    // same as 60 * 1.21 * 25.
    EXPECT_EQ(postingOf(invoice), "311000/602000 2500; 311000/602000 -40; 311000/343021 315; 311000/324000 -960");
    EXPECT_EQ(account("311000")[Uct1::zustatek], 1815);
}

TEST_F(Posting, KeepsCorrectedLinesUntilSomethingThatItReadsChanges)
{
    saveInvoice(invoice, {invoiceRow(1000)});
    // A correction by hand splits the 1000 into 600 and 400 on another account, so that a fresh
    // posting can be told from a kept one by account 604000.
    Records lines = journalLinesOf(company, invoice);
    lines[0].set(Uct2r::kcs, 600);
    lines.push_back(Record(Uct2r::table()).set(Uct2r::md, "311000").set(Uct2r::d, "604000").set(Uct2r::kcs, 400));
    replaceJournalLines(company, invoice, lines);

    // The posting does not read konstsym, so the corrected lines survive the save and the outcome
    // is Kept.
    EXPECT_EQ(saveInvoice(invoice.set(Poh1::konstsym, "0308"), {invoiceRow(1000)}).outcome, PostingResult::Kept);
    EXPECT_EQ(account("604000")[Uct1::d03], 400);

    // The date of the case decides the period, so the invoice is posted anew: the correction is
    // lost and the 1000 moves to the second month. The journal document is reused, as the count of
    // 1 shows.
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
    // Shifts the period six months on, from the third to the ninth. Without automatic approval the
    // lines are written, but they stay out of the turnovers until setApproved() brings them in.
    company.oFConfig.set(nVrkObdobiPosun, 6).set(lVrkAutoSchvaleno, false);
    saveInvoice(invoice, {invoiceRow(100)});
    EXPECT_EQ(account("602000")[Uct1::dkon], 0);
    setApproved(company, Uct2::table(), invoice[Poh1::id_denik], true);
    EXPECT_EQ(account("602000")[Uct1::d09], 100);

    // A fixed period of "13" replaces the one taken from the date. Its amounts go to dzav instead
    // of dkon, and the 100 posted before has left dkon by then.
    company.oFConfig.set(lVrkAutoObdobi, false).set(cVrkObdPoh, "13").set(lVrkAutoSchvaleno, true);
    saveInvoice(invoice, {invoiceRow(200)});
    EXPECT_EQ(account("602000")[Uct1::dzav], 200);
    EXPECT_EQ(account("602000")[Uct1::dkon], 0);
}

TEST_F(Posting, TellsWhatIsLeftUndone)
{
    // A missing tax account does not stop the posting: the line is written with an empty credit
    // side and the save returns a warning.
    db.update(Cisdokl::druh == "FV", {{Cisdokl::dan22d, ""}});
    EXPECT_TRUE(saveInvoice(invoice, {invoiceRow(100)}).warning.contains("chybí účet"));
    EXPECT_EQ(postingOf(invoice), "311000/602000 100; 311000/ 21");

    // A document of a closed period outside the archive is not posted again, so the turnover keeps
    // the 100 of the earlier posting instead of the new 200.
    EXPECT_TRUE(saveInvoice(invoice.set(Poh1::stara, true), {invoiceRow(200)}).warning.contains("uzavřeného období"));
    EXPECT_EQ(account("602000")[Uct1::dkon], 100);
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(Posting, OfTheArchiveStaysOutOfTheTurnovers)
{
    saveInvoice(invoice.set(Poh1::stara, true).set(Poh1::archiv, true), {invoiceRow(100)});
    // The two lines, base and tax, are in the archive's own journal table, and the accounts are
    // left untouched.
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
    // The item and its goods are never stored; they reach the posting through the request, and the
    // goods find their item by id_hlavar equal to its id, 7.
    item.set(Pokladr::id, 7).set(Pokladr::md, "518000");
    item.set(Pokladr::kcs, 121).set(Pokladr::zaklad22, 100).set(Pokladr::dan22, 21);
    Record goods(Pokladrr::table());
    goods.set(Pokladrr::id_hlavar, 7).set(Pokladrr::dan, "21.0").set(Pokladrr::kcrad, 70).set(Pokladrr::md, "131000");

    post(company, voucher, postingRequestOf(company, voucher, {item}, {goods}));
    // The goods take 70 of the item's base of 100 and the item's own account gets the other 30.
    // The voucher's total of 122 exceeds the item's 121, and the last line posts that 1.
    EXPECT_EQ(postingOf(voucher), "131000/211002 70; 518000/211002 30; 343021/211002 21; 501000/211002 1");
    // With the register's record gone, its account can no longer be looked up, so the posting has
    // to be taken back by the lines as they were written.
    db.remove(Pokladny::uct == "2");
    deletePosting(company, voucher);
    db.remove(Poklad::table(), voucher.id());
}

TEST_F(Posting, OfSelfAssessedImportVatComesOnTopOfTheTotal)
{
    Record declaration(ZavJcd::table());
    db.insert(declaration.set(ZavJcd::druh, "FP").set(ZavJcd::kcs, 500).set(ZavJcd::dan22, 210));
    post(company, declaration, postingRequestOf(company, declaration));
    // Without the IM mark the tax is part of the total: 500 - 210 leaves 290 for the expense.
    EXPECT_EQ(postingOf(declaration), "518000/321000 290; 343021/321000 210");
    db.update(declaration.set(ZavJcd::ex, "IM"));
    post(company, declaration, postingRequestOf(company, declaration));
    // The office is owed the duties alone; the tax is claimed and declared on the VAT account.
    EXPECT_EQ(postingOf(declaration), "518000/321000 500; 343021/343021 210");
}

TEST_F(Posting, IsRecomputedWithTheFaultsOfTheJournalInOrder)
{
    // Writes an approved or unapproved journal document of the opening period straight into the
    // tables, past the posting, so the accounts know nothing of it. A line of a year other than
    // 2026 gets centre A.
    const auto write = [&](const char* doklad, bool approved, int year, const char* md, const char* d, int amount) {
        Record head(Uct2::table());
        head.set(Uct2::zdroj, "Převod").set(Uct2::doklad, doklad).set(Uct2::obdobi, "00");
        db.insert(head.set(Uct2::schvaleno, approved).set(Uct2::datpripad, Date(year, 1, 1)));
        Record line = Record(Uct2r::table()).set(Uct2r::id_hlava, head.id()).set(Uct2r::kcs, amount);
        db.insert(line.set(Uct2r::md, md).set(Uct2r::d, d).set(Uct2r::stred, year == 2026 ? "" : "A"));
    };
    // Written in descending order, while the faults are expected by ascending number.
    write("4", true, 2026, "", "999", 1);
    write("3", true, 2025, "998", "311000", 10);
    write("2", true, 2026, "", "311000", 0);
    write("1", false, 2026, "997", "311000", 100);
    EXPECT_TRUE(breaches().contains("dote is 0, but should be 10"));
    EXPECT_TRUE(breaches().contains("account 999: has no record in the accounts file"));

    // The unapproved document is reported first, then the count of those from another year, then
    // the account faults. Account 997 is not reported because its document is unapproved, nor is
    // the empty account of document 2, whose amount is 0.
    EXPECT_EQ(recomputeTurnovers(company), (QStringList{
                                               "Převod - doklad č.1 : je neschválený.",
                                               "U 1 dokladů rok účetního případu neodpovídá zpracovávanému roku.",
                                               "Převod - doklad č.3: Účet MD 998 na středisku A nenalezen.",
                                               "Převod - doklad č.4: Účet MD je prázdný.",
                                               "Převod - doklad č.4: Účet D 999 nenalezen.",
                                           }));
    // Document 3 is credited here although its debit account is missing and its year differs; the
    // 100 of the unapproved document 1 is not.
    EXPECT_EQ(account("311000")[Uct1::zustatek], -10);

    company.oFConfig.set(nVrkZpusobOte, LedgerOpening::ByBalances);
    db.update(Uct1::ucet == "311000", {{Uct1::mdpoc, 500}});
    recomputeTurnovers(company);
    // When opening by balances, the 500 in mdpoc is the whole opening; had the journal's opening
    // line counted as well, the result would be 490.
    EXPECT_EQ(account("311000")[Uct1::zustatek], 500);

    // Takes away the lines whose accounts do not exist and recomputes, since TearDown would
    // otherwise report them.
    db.remove(Uct2r::md == "998" || Uct2r::d == "999");
    recomputeTurnovers(company);
}

TEST_F(Posting, MakesTheRecordOfAnAccountThatTheFileLacks)
{
    // Puts the account on file under centre A alone, so the row for centre B cannot be served by
    // an existing record.
    db.insert(Record(Uct1::table()).set(Uct1::ucet, "604900").set(Uct1::stred, "A"));
    saveInvoice(invoice, {invoiceRow(100).set(Poh1r::d, "604100"), invoiceRow(50).set(Poh1r::d, "604100"),
                          invoiceRow(30).set(Poh1r::d, "604900").set(Poh1r::stredisko, "B")});

    EXPECT_EQ(account("604100")[Uct1::d03], 150);
    // Two rows name the missing account, yet one record is made and both amounts, 100 and 50, land
    // in it.
    EXPECT_EQ(db.count(Uct1::ucet == "604100"), 1);
    EXPECT_EQ(account("604900", "B")[Uct1::stred], "B");
    EXPECT_EQ(account("604900", "B")[Uct1::d03], 30);
}

TEST(TaxRecords, RealiseAnInvoiceInProportionToItsColumns)
{
    // This test has no fixture and so no TearDown; it keeps its own books and asks for breaches()
    // itself at the end.
    Bookkeeper books(TestCompany::TaxRecords);
    Record invoice = books.newInvoice();
    books.saveInvoice(invoice, {books.invoiceRow(1000)});
    EXPECT_EQ(books.postingOf(invoice), "2.02. 1000; 4.01. 210");
    // Describes the invoice's journal lines by the part already realised instead of the amount
    // posted.
    const auto realised = [&] { return books.describe(journalLinesOf(books.company, invoice), Uct9r::real_kcs); };

    PayingDocument payment = books.newPayment();
    // Pays 605 of 1210, so half of both columns is realised: 500 of 1000 and 105 of 210.
    payment.rows = {books.rowPaying(invoice, 605)};
    books.savePayment(payment);
    EXPECT_EQ(books.postingOf(payment.head), "2.02. 500; 4.01. 105");
    EXPECT_EQ(realised(), "2.02. 500; 4.01. 105");

    // The invoice is read again first, because the payment has changed the stored one. Its total
    // is now 2420, of which 605 is a quarter, and a quarter of 2000 and of 420 gives 500 and 105
    // once more.
    books.saveInvoice(invoice = books.stored(invoice), {books.invoiceRow(2000)});
    EXPECT_EQ(realised(), "2.02. 500; 4.01. 105");
    books.deletePayment(payment);
    EXPECT_EQ(realised(), "2.02. 0; 4.01. 0");
    EXPECT_EQ(books.breaches(), "");
}

/// What the drawn documents of both editions came to: each of these outcomes must have come.
void expectEachOutcome(const std::map<QString, int>& seen, const QStringList& outcomes)
{
    // The plain "skipped" is a posting left out with an empty warning. Presence alone is checked,
    // as inEachEdition() merges the maps without adding up the counts of an outcome that both
    // editions had.
    for (const QString& outcome : QStringList{"failed", "skipped", "skipped: patří do uzavřeného období."} + outcomes)
        EXPECT_TRUE(seen.contains(outcome)) << outcome.toStdString();
}

/// Whether the company keeps tax records, for the trace of a drawn document.
QString editionOf(const Company& company)
{
    return company[lVrkDanEvid] ? "daňová evidence" : "účetnictví";
}

// Over drawn new invoices of full books and of tax records, posted, or left unposted for each reason (posting switched
// off, a closed period outside the archive, a kind that the list lacks, a document not to post), of the archive data
// set and of the archive's window, with the kind read by the caller or not, each is written as the plain way writes it,
// its rows too.
TEST(NewDocumentPosting, AnInvoiceIsWrittenAsThePlainWayWritesIt)
{
    // A fixed seed makes the run repeatable. PlainPostings draws from the same generator, so one
    // draw more or less anywhere shifts all the cases after it.
    std::mt19937 draw(6502);
    const auto chance = [&](int in) { return draw() % in == 0; };
    const QStringList codes{"21", "12", "0"};
    const auto seen = inEachEdition(draw, [&](Bookkeeper& books, PlainPostings& postings) {
        Company& company = books.company;
        // A failed ASSERT leaves just the function it stands in, so the loop has to look for it
        // and stop.
        for (int n = 1; n <= 60 && !testing::Test::HasFatalFailure(); ++n) {
            Record header = books.newInvoice().set(Poh1::doklad, QString("FV%1").arg(265'000 + n));
            header.set(Poh1::druh, chance(6) ? "FVX" : "FV").set(Poh1::neuctovat, chance(8));
            header.set(Poh1::stara, chance(4)).set(Poh1::archiv, chance(8));
            const bool inArchive = chance(2);
            const bool kindRead = chance(2);
            // The setting outlives the turn, so it is written again for every document, whether on
            // or off.
            company.oFConfig.set(lVrkAutoPoh, !chance(6));
            Records rows;
            for (int row = 0, count = 1 + int(draw() % 3); row < count; ++row)
                rows.push_back(Clerk::invoiceRow(100 * (1 + int(draw() % 20)), codes[int(draw() % codes.size())]));
            SCOPED_TRACE(QString("%1 %2 %3%4%5%6%7%8")
                             .arg(editionOf(company), header[Poh1::doklad], header[Poh1::druh],
                                  header[Poh1::neuctovat] ? " neúčtovat" : "", header[Poh1::stara] ? " stará" : "",
                                  header[Poh1::archiv] ? " archivní" : "", inArchive ? " v archivu" : "",
                                  company[lVrkAutoPoh] ? "" : " bez automatického účtování")
                             .toStdString());
            postings.saveAndCompare(header, inArchive, [&](Record& saved) {
                Locks locks(books.db);
                std::optional<CodeReadings> readings;
                if (kindRead)
                    readings.emplace(company);
                // saveAndCompare() may call this twice, first with a failing statement, so each
                // attempt starts from fresh copies of the rows without ids left by the one before.
                Records savedRows = rows;
                Records none;
                const InvoiceDocument document{company,
                                               issuedInvoiceProfile(),
                                               saved,
                                               savedRows,
                                               none,
                                               none,
                                               none,
                                               none,
                                               preferredAnswers(),
                                               {},
                                               readings ? &*readings : nullptr};
                // Read within the attempt, because on some servers a rolled back attempt has
                // already moved the counter.
                const Id rowsBefore = books.db.lastId(Poh1r::table());
                const PostingResult result = writeInvoice(document, SavedBy::run(),
                                                          {.locks = &locks, .fromOutside = true, .archive = inArchive});
                // Its rows took the ids that follow in their order, drawn with the invoice, and are stored as written.
                for (std::size_t row = 0; row < savedRows.size(); ++row)
                    EXPECT_EQ(savedRows[row].id(), rowsBefore + 1 + Id(row));
                EXPECT_EQ(books.db.lastId(Poh1r::table()), rowsBefore + Id(savedRows.size()));
                EXPECT_EQ(books.db.rowsOf(Poh1r::table(), saved.id()), savedRows);
                return result;
            });
        }
    });
    expectEachOutcome(seen, {"skipped: jeho druh nebyl nalezen v Dokladové řadě.", "posted into uct2",
                             "posted into uct2c", "posted into uct9"});
}

// The same over drawn new cash documents, bank statement entries and other receivables.
TEST(NewDocumentPosting, MoneyAndDebtDocumentsAreWrittenAsThePlainWayWritesThem)
{
    std::mt19937 draw(6503);
    const auto chance = [&](int in) { return draw() % in == 0; };
    // Gives the receivables branch the columns for the partner and his number, as registers name
    // them differently.
    const PayableRegister& receivables = *payableRegisterOf(Poh2::table());
    const auto seen = inEachEdition(draw, [&](Bookkeeper& books, PlainPostings& postings) {
        Company& company = books.company;
        for (int n = 1; n <= 60 && !testing::Test::HasFatalFailure(); ++n) {
            // 0 is a cash document, 1 a bank statement entry and 2 another receivable.
            const int kind = int(draw() % 3);
            // The archive's window of other receivables; the money documents' archive is a data set of their own.
            const bool inArchive = kind == 2 && chance(2);
            const bool archived = chance(5);
            // Only the archive's window of receivables takes a kind that the list lacks, and posts it without one.
            const bool known = !inArchive || !chance(3);
            for (const Setting<bool>& automatic : {lVrkAutoPoklad, lVrkAutoBanka, lVrkAutoOstPoh})
                company.oFConfig.set(automatic, !chance(6));
            Record header =
                kind == 2 ? Record(Poh2::table())
                          : books.newMoneyHeader(kind == 0 ? cashBook() : bankStatements(), kind == 0 ? "PP" : "BP");
            const Decimal amount = 100 * (1 + int(draw() % 20));
            if (kind == 2) {
                // This is the partner that inEachEdition() puts on file.
                header.set(receivables.ico, "25063677").set(receivables.partner, "Firma 25063677");
                header.set(field::foruhr, "Převodem");
                for (const auto& date : {field::datum, field::pripad, field::splatnost, field::vystavena})
                    setIfKept(header, date, company.workingDate());
                header.set(field::kcs, amount).set(field::druh, "OV").set(field::doklad, QString("OV%1").arg(n));
            }
            // A letter added to a known kind gives one that the list lacks.
            if (!known)
                header.set(field::druh, header[field::druh] + "X");
            // Not every one of these tables has the column, so it is set where it exists and read
            // through valueOr() in the trace below.
            setIfKept(header, field::neuctovat, chance(6));
            header.set(field::stara, chance(4)).set(field::archiv, archived);
            SCOPED_TRACE(QString("%1 %2 %3%4%5%6%7")
                             .arg(editionOf(company), header.table().name(), header[field::druh],
                                  valueOr(header, field::neuctovat) ? " neúčtovat" : "",
                                  header[field::stara] ? " stará" : "", header[field::archiv] ? " archivní" : "",
                                  inArchive ? " v archivu" : "")
                             .toStdString());
            postings.saveAndCompare(header, inArchive, [&](Record& saved) {
                if (kind == 2) {
                    Records payments;
                    return writeDebtDocument(
                        {company, receivables, saved, payments, inArchive, {}, {}, preferredAnswers()}, SavedBy::run());
                }
                const MoneyRegister& book = kind == 0 ? cashBook() : bankStatements();
                Records rows;
                const MoneyDocument document{company, book, saved, rows, preferredAnswers()};
                // A receipt in cash carries its tax, a bank's receipt none.
                const Column<Decimal>& typed = kind == 0 ? field::zaklad0 : field::kcs;
                // The amount is entered here and not in the drawn header: it must be in the record
                // before amountChanged() works from it, and bringInStep() follows before the
                // document is written.
                amountChanged(document, saved.set(typed, amount), typed);
                bringInStep(document);
                return writeMoneyDocument(document, SavedBy::run());
            });
        }
    });
    // Unlike the invoices, these documents must also reach uct8.
    expectEachOutcome(seen, {"posted into uct2", "posted into uct2c", "posted into uct8", "posted into uct9"});
}

} // namespace
} // namespace kolt

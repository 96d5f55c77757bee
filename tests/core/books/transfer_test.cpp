/*
 * Checks that documents and lists exported by one company arrive in another whole, once and
 * correctly linked, or not at all. A package is written to a folder or kept in memory, sometimes
 * spoiled, and imported by the receiver, whose books are then compared with the sender's or with a
 * snapshot taken before. Both companies give out the same ids, so each link must be translated
 * rather than copied. Invoices are moved before the money that pays them. The receiver's books are
 * checked for breaches after each test of the two import fixtures.
 */
#include "bookkeeper.h"
#include "books/assets/asset_card.h"
#include "books/debt/document.h"
#include "books/money/balances.h"
#include "books/transfer/export.h"
#include "books/transfer/folder.h"
#include "books/transfer/import.h"
#include "books/transfer/keys.h"
#include "books/transfer/paid_amounts.h"
#include "books/transfer/registers.h"
#include "company/keys/edition.h"
#include "company/keys/posting.h"
#include "platform/dbf/writer.h"
#include "platform/files.h"
#include "schema/advances.h"
#include "schema/assets.h"
#include "schema/bank.h"
#include "schema/cash.h"
#include "schema/code_lists.h"
#include "schema/jobs.h"
#include "schema/kinds.h"
#include "schema/office.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "schema/payment_orders.h"
#include "schema/received_orders.h"
#include "schema/stock.h"
#include "store/locks.h"
#include "support/failing_statements.h"
#include "support/limits.h"

#include <gmock/gmock.h>

namespace kolt {
namespace {

using testing::HasSubstr;

// The three ways to treat a record whose key is already present: the defaults keep the present
// one, the second replaces it, and the third replaces the whole register, including records that
// the package doesn't have.
const ImportOptions adding;
const ImportOptions replacingEqual{.prihr_ponechat = false};
const ImportOptions replacingAll{.prihr_mazat = true};

struct Office : Bookkeeper {
    Office(Edition edition, bool postgres) : Bookkeeper(edition, postgres)
    {
        // The account on which receive() books bank documents; its balance is compared in several
        // tests.
        db.insert(Record(Banucty::table()).set(Banucty::uct, "T"));
        // Tax records take a payment by a general document in the column of what it pays.
        db.insert(
            Record(Cisdokl::table()).set(Cisdokl::druh, "XU").set(Cisdokl::skupina, "X").set(Cisdokl::pohlzav, true));
    }

    // Saves an invoice with one row of this net base, so 1000 comes to 1210 with VAT. The name
    // with Czech letters and the note of two lines are there to pass through the files' code page
    // and memo.
    Record issue(const QString& number, const QString& ico, const Decimal& base)
    {
        Record invoice = newInvoice(ico).set(Poh1::typfa, TypFa::Textova).set(Poh1::nazodb, "Čížek " + ico);
        invoice.set(Poh1::poznamka, "Děkujeme\nza nákup");
        db.insert(invoice.set(Poh1::doklad, number));
        saveInvoice(invoice, {invoiceRow(base)});
        return invoice;
    }

    /// A receipt of the bank, the cash book or the general documents.
    Record receive(const Table& book, const QString& number, const Record& invoice, const Decimal& amount)
    {
        const bool isBank = book == Banka::table();
        Record head(book);
        head.set(field::doklad, number).set(field::pv, "P").set(field::datum, company.workingDate());
        // The general document's kind depends on the edition; XU is the kind stored by the
        // constructor, which tells tax records to book by what is paid.
        const QString general = company[lVrkDanEvid] ? "XU" : "HNV";
        head.set(field::druh, isBank ? "BFV" : book == Poklad::table() ? "PFV" : general);
        // The three books don't have the same columns, so fields that one of them may lack are set
        // only where the table keeps them.
        for (const auto& date : {field::paidOn, field::uskut})
            setIfKept(head, date, company.workingDate());
        setIfKept(head, field::uct, isBank ? "T" : db.value(Pokladny::uct, Pokladny::table()).text());
        setIfKept(head, field::castka, amount);
        // As its window would have it saved: outside VAT, all of it in the zero slot.
        setIfKept(head, field::ex, "NE");
        setIfKept(head, field::narok, "X");
        setIfKept(head, field::zaklad0, amount);
        Record row = rowPaying(invoice, amount, *postingSourceOf(book).rows);
        row.set(field::spardoklad, invoice[Poh1::doklad]).set(Bankar::ico, invoice[Poh1::icoodb]);
        setIfKept(row, field::castka, amount);
        // The head takes the pairing of its only row, so head and row both point to the invoice;
        // it is stored before savePayment posts it.
        db.insert(head.copy(row, {field::sparovano, field::sparevid, field::spardoklad, field::id_evid}));
        PayingDocument document{head, {row}};
        savePayment(document);
        // The stored balances are brought up to date here, so that the receiver starts from
        // correct ones and an import's effect on them can be compared.
        recomputeBalances(db, bankBalances());
        recomputeBalances(db, cashBalances());
        return document.head;
    }

    Record invoice(const QString& number) { return db.first(Poh1::doklad == number).value(); }
    // Finds the document by its number, since ids change on import, and gives its first row; a
    // number that isn't there makes the test fail.
    Record firstRow(const Table& book, const QString& number)
    {
        const Id head = db.value(idColumn, Query(book).where(field::doklad == number)).integer();
        return db.rowsOf(*postingSourceOf(book).rows, head).at(0);
    }

    /// "number paid; ..." of all invoices.
    QString paid()
    {
        QStringList texts;
        for (const Record& each : db.select(Query(Poh1::table()).orderBy(Poh1::doklad)))
            texts << each[Poh1::doklad] + ' ' + each[Poh1::zaplkcs].toString();
        return texts.join("; ");
    }

    // A snapshot of all tables. Compared before and after a refused import, it shows a change
    // anywhere, not just in the register being imported.
    Records everything()
    {
        Records all;
        for (const Table* table : db.tables())
            std::ranges::move(db.select(*table), std::back_inserter(all));
        return all;
    }
};

/// The sender is always on SQLite. The receiver has documents of its own under the same ids.
struct Transfers : testing::Test {
    // The sender's A1 (1210) is paid whole by V1, and A2 (2420) by P1 and U1 with 400 + 20. The
    // receiver's B1 (605) has 100 and 50 paid. From this come the recurring "A1 1210; A2 420; B1
    // 150" and the five payments.
    explicit Transfers(TestCompany::Edition edition = TestCompany::FullBooks)
        : sender(edition, false), receiver(edition, onPostgres())
    {
        const Record first = sender.issue("A1", "25063677", 1000);
        const Record second = sender.issue("A2", "45274649", 2000);
        sender.receive(Banka::table(), "V1", first, 1210);
        sender.receive(Poklad::table(), "P1", second, 400);
        sender.receive(Uct5::table(), "U1", second, 20);

        const Record own = receiver.issue("B1", "27680339", 500);
        receiver.receive(Banka::table(), "V9", own, 100);
        receiver.receive(Poklad::table(), "P9", own, 50);
    }

    void TearDown() override { EXPECT_EQ(receiver.breaches(), ""); }

    // Exports the register's whole table and writes it to the folder that load() reads. Files
    // already there under the same names are written anew, so a test may spoil them and save
    // again.
    void save(const Transfer& transfer)
    {
        writePackage(sender.company, transfer, exportPackage(sender.company, transfer, transfer.table), folder.path());
    }

    // Reads what lies in the folder without exporting first, so a test can change or remove files
    // between save() and load(). The reader hands over documentsAtATime documents in a part.
    ImportResult load(const Transfer& transfer, const ImportOptions& options = adding)
    {
        PackageReader package(receiver.company, transfer, folder.path(), DeletedRecords::Skipped, documentsAtATime);
        return importPackage(receiver.company, transfer, package, options);
    }

    // The breaches are checked here too, so a failure names the transfer that caused it rather
    // than showing only at the end of the test.
    ImportResult move(const Transfer& transfer, const ImportOptions& options = adding)
    {
        save(transfer);
        const ImportResult result = load(transfer, options);
        EXPECT_EQ(receiver.breaches(), "") << transfer.table.name().toStdString();
        return result;
    }

    // Invoices go first: the money documents that follow look for the invoices they pay among
    // those present here.
    void moveAll(const ImportOptions& options)
    {
        for (const Transfer& transfer : {invoices, bank, transfers::cashBook(), transfers::generalDocuments()})
            move(transfer, options);
    }

    Office sender;
    Office receiver;
    QTemporaryDir folder;
    // Set to 1 by tests that need each document in a part of its own.
    qsizetype documentsAtATime = 500;
    const Transfer invoices = transfers::issuedInvoices();
    const Transfer bank = transfers::bankStatements();
};

struct TaxRecordTransfers : Transfers {
    TaxRecordTransfers() : Transfers(TestCompany::TaxRecords) {}
};

TEST_F(Transfers, PostedAndPaidDocumentsArriveOnceBesideThePresentOnes)
{
    // The sender's posting is changed by hand to 604000. Had the import posted the invoice by its
    // own rules instead of taking the lines that came, the comparison of postings below would
    // differ.
    Records lines = journalLinesOf(sender.company, sender.invoice("A1"));
    lines[0].set(Uct2r::d, "604000");
    replaceJournalLines(sender.company, sender.invoice("A1"), lines);

    // The second `adding` brings documents that are all present already, and `replacingEqual` puts
    // them in again; neither may double a payment, a row or a posting.
    for (const ImportOptions& options : {adding, adding, replacingEqual}) {
        moveAll(options);
        EXPECT_EQ(receiver.paid(), "A1 1210; A2 420; B1 150");
        EXPECT_EQ(receiver.db.count(Poh1p::table()), 5);
        EXPECT_EQ(receiver.db.count(Poh1r::table()), 3);
        // Three invoices and five money documents, each with one journal document.
        EXPECT_EQ(receiver.db.count(Uct2::table()), 8);
        const Record invoice = receiver.invoice("A1");
        EXPECT_EQ(receiver.postingOf(invoice), sender.postingOf(sender.invoice("A1")));
        EXPECT_EQ(invoice[Poh1::poznamka], "Děkujeme\nza nákup");
        const Record row = receiver.firstRow(Banka::table(), "V1");
        // The row, its head and the payment record must refer to each other by the ids given here.
        // The sender's ids belong to other documents in this company, so a link copied as it came
        // would point to one of those.
        EXPECT_EQ(row[field::id_evid], invoice.id());
        EXPECT_EQ(receiver.db.get(Banka::table(), row[field::id_hlava])[field::id_evid], invoice.id());
        EXPECT_EQ(receiver.db.get(Poh1p::table(), row[field::id_plat])[field::id_radku], row.id());
    }
    EXPECT_EQ(receiver.db.first(Cisico::ico == "45274649").value()[Cisico::censkup], "1");
    // V1 with 1210 and the receiver's own V9 with 100.
    EXPECT_EQ(receiver.db.value(Banucty::stav, Banucty::uct == "T"), 1310_d);
}

// A package of 30 000 invoices was held whole, 1.55 GB, while it was imported.
TEST_F(Transfers, APackageTakenADocumentAtATimeArrivesAsOneWhole)
{
    // Now A1 and A2 come in different parts, so anything that needs the whole package, such as
    // replacing the register or refusing it, must hold across parts.
    documentsAtATime = 1;
    for (const ImportOptions& options : {adding, adding, replacingEqual}) {
        moveAll(options);
        EXPECT_EQ(receiver.paid(), "A1 1210; A2 420; B1 150");
        EXPECT_EQ(receiver.db.count(Poh1p::table()), 5);
        EXPECT_EQ(receiver.db.count(Uct2::table()), 8);
        EXPECT_EQ(receiver.postingOf(receiver.invoice("A2")), sender.postingOf(sender.invoice("A2")));
        EXPECT_EQ(receiver.firstRow(Banka::table(), "V1")[field::id_evid], receiver.invoice("A1").id());
    }
    // B1 is in no part and must go, while A1 from the first part must survive the storing of the
    // second.
    move(invoices, replacingAll);
    EXPECT_EQ(receiver.paid(), "A1 1210; A2 420");

    // A document refused in a later part keeps out those of the parts before it.
    sender.db.update(Query(Poh1::table()).where(Poh1::doklad == "A2"), {{Poh1::splatnost, Date()}});
    const Records before = receiver.everything();
    save(invoices);
    EXPECT_THAT(errorOf([&] { load(invoices, replacingAll); }).toStdString(),
                HasSubstr("Č.faktury A2: Datum splatnosti nemůže být prázdné!"));
    EXPECT_EQ(receiver.everything(), before);

    // Every part is checked before the package is refused, which names the refused documents of all of them; one
    // without its number is named by its place in the whole package.
    sender.db.update(Query(Poh1::table()).where(Poh1::doklad == "A1"), {{Poh1::splatnost, Date()}});
    // A2 now has neither a due date nor a number. It is the first record of its own part, yet must
    // be called the second.
    sender.db.update(Query(Poh1::table()).where(Poh1::doklad == "A2"), {{Poh1::doklad, QString()}});
    save(invoices);
    EXPECT_THAT(errorOf([&] { load(invoices, replacingAll); }).toStdString(),
                HasSubstr("Tyto záznamy nelze uložit tak, jak přišly:\nČ.faktury A1: Datum splatnosti nemůže být "
                          "prázdné!\nZáznam 2"));
    EXPECT_EQ(receiver.everything(), before);
}

TEST_F(Transfers, ReplacingARegisterLeavesNothingOfItsFormerRecords)
{
    const ImportResult result = move(invoices, replacingAll);
    // B1 is the register's own document that the package lacks. Its payment V9 stays in the bank
    // register but loses its pairing, and the user is warned.
    EXPECT_EQ(result.replaced.at(0)[Poh1::doklad], "B1");
    EXPECT_THAT(result.warnings, testing::Contains("U dokladu V9 bylo zrušeno párování s dokladem B1."));
    EXPECT_FALSE(receiver.firstRow(Banka::table(), "V9")[field::sparovano]);

    // Equal records come again although the options also say to keep the present ones.
    moveAll(replacingAll);
    EXPECT_EQ(receiver.paid(), "A1 1210; A2 420");
    // Two invoices and three money documents of the sender remain; the journal documents of B1, V9
    // and P9 have gone with them.
    EXPECT_EQ(receiver.db.count(Uct2::table()), 5);
    EXPECT_EQ(receiver.db.value(Banucty::stav, Banucty::uct == "T"), 1210_d);
}

TEST_F(Transfers, AReplacedInvoiceKeepsThePaymentsMadeHere)
{
    move(invoices);
    // A payment that the sender knows nothing of: 420 came with the invoice and 2000 are paid
    // here, which makes A2 paid in full.
    receiver.receive(Banka::table(), "V8", receiver.invoice("A2"), 2000);
    const ImportResult result = move(invoices, replacingEqual);
    EXPECT_EQ(result.replaced.size(), 2);
    // Replacing A2 brings the sender's 420 again, and the 2000 of V8 must be added to it rather
    // than lost: 2420.
    EXPECT_EQ(receiver.paid(), "A1 1210; A2 2420; B1 150");
    EXPECT_TRUE(receiver.invoice("A2")[Poh1::zaplaceno]);
    // The replaced invoice may have another id, so V8 is compared with the id that A2 has now.
    EXPECT_EQ(receiver.firstRow(Banka::table(), "V8")[field::id_evid], receiver.invoice("A2").id());
}

TEST_F(Transfers, MoneyPaysOnlyTheDocumentThatItMeans)
{
    // The receiver has the same numbers already: A1 for another partner and A2 for the partner
    // that the sender means. A number alone must therefore not be enough to pair a payment.
    receiver.issue("A1", "another", 1000);
    receiver.issue("A2", "45274649", 2000);
    // V1 pays A1 of a different partner, so it arrives unpaired with one warning. P1 finds its A2
    // and pays 400; U1 would too, but its import is told not to pair.
    EXPECT_EQ(move(bank).warnings.size(), 1);
    move(transfers::cashBook());
    move(transfers::generalDocuments(), {.Prihr_Neparuj = true});
    EXPECT_EQ(receiver.paid(), "A1 0; A2 400; B1 150");
    const Record entry = receiver.db.first(Banka::doklad == "V1").value();
    // All three pairing fields must be empty, in the head as well as in the rows. A leftover id
    // would point to some other document here.
    for (const Record& unpaired :
         {entry, receiver.firstRow(Banka::table(), "V1"), receiver.firstRow(Uct5::table(), "U1")})
        EXPECT_FALSE(unpaired[field::sparovano] || unpaired[field::id_evid] || unpaired[field::id_plat]) << unpaired;
}

TEST_F(TaxRecordTransfers, TheCashJournalRealisesTheExpectedEntriesThatItPays)
{
    for (const ImportOptions& options : {adding, replacingEqual}) {
        moveAll(options);
        // The invoices come once more after their payments. An expected entry written anew must
        // again show what has been paid, not start from nothing.
        move(invoices, options);
        for (const auto& [number, realised] : {std::pair{"A1", 1210}, {"A2", 420}, {"B1", 150}}) {
            const Record invoice = receiver.invoice(number);
            // The entry is reached from the invoice and must point back to it, by this company's
            // ids. Its realised amount is the sum of the payments, so 400 + 20 for A2.
            const Record expected = receiver.db.get(Uct9::table(), invoice[Poh1::id_denik]);
            EXPECT_EQ(expected[Uct9::id_evid], invoice.id());
            EXPECT_EQ(expected[Uct9::real_kcs], realised);
        }
    }
}

TEST_F(Transfers, WithoutItsOptionalFilesAnInvoiceIsPostedAnewAndStaysPaid)
{
    save(invoices);
    // The invoice's journal lines and its payments, the files that a plain import can do without.
    for (const char* file : {"uct2r.DBF", "poh1p.DBF"})
        QFile::remove(folder.filePath(file));
    // With Prihr_Neparuj the payments' file becomes obligatory, so the same folder is refused
    // first and accepted by the plain load below.
    EXPECT_THAT(errorOf([&] { load(invoices, {.Prihr_Neparuj = true}); }).toStdString(),
                testing::EndsWith("povinný(é) soubor(y): poh1p.DBF! A také nepovinný(é) soubor(y): uct2r.DBF!"));
    load(invoices);
    // No journal lines came, so the invoice is posted by the receiver's own rules, which give the
    // same accounts. No money document was moved either, yet the paid amounts are kept.
    EXPECT_EQ(receiver.postingOf(receiver.invoice("A1")), sender.postingOf(sender.invoice("A1")));
    EXPECT_EQ(receiver.paid(), "A1 1210; A2 420; B1 150");
}

TEST_F(Transfers, AGeneralDocumentWithoutItsJournalIsPostedAnewBesideTheJournalHere)
{
    const auto journalHere = [&] { return receiver.db.select(Query(Uct2::table()).orderBy(idColumn)); };
    const Records before = journalHere();
    save(transfers::generalDocuments());
    // Without its journal the document still has the sender's journal id in it, and that id may be
    // a journal document of this company.
    for (const char* file : {"uct2.DBF", "uct2r.DBF"})
        QFile::remove(folder.filePath(file));
    load(transfers::generalDocuments());

    const Record document = receiver.db.first(Uct5::doklad == "U1").value();
    // The id that the new document refers to must not have been there before the import.
    EXPECT_FALSE(findById(before, document[Uct5::id_denik])) << "took over a journal document of this company";
    EXPECT_EQ(receiver.postingOf(document), sender.postingOf(sender.db.first(Uct5::doklad == "U1").value()));
    Records after = journalHere();
    // With the one new journal document left out, the journal must equal the earlier one record by
    // record, which also shows that nothing else was added.
    std::erase_if(after, [&](const Record& head) { return head.id() == document[Uct5::id_denik]; });
    EXPECT_EQ(after, before);
}

TEST_F(Transfers, OptionsDropPostingsPaymentsAndDates)
{
    // The working date is moved on so that it differs from the date in the package; prihr_datovat
    // switched off then shows as 1 April on the stored invoice.
    receiver.company.oMojeAplikace.dDatum = {2026, 4, 1};
    receiver.company.oFConfig.set(lVrkAutoPoh, false);
    move(invoices, {.prihr_datovat = false, .Prihr_Neparuj = true});
    const Record invoice = receiver.invoice("A1");
    EXPECT_EQ(invoice[Poh1::id_denik], 0);
    EXPECT_EQ(invoice[Poh1::datum], Date(2026, 4, 1));
    // The sender has A1 paid in full. Without pairing, the whole 1210 is to be paid again and the
    // paid mark is off.
    EXPECT_EQ(invoice[Poh1::zbyva], 1210);
    EXPECT_FALSE(invoice[Poh1::zaplaceno]);
}

TEST_F(Transfers, ArchivedDocumentsGoOnlyIntoTheArchive)
{
    // Sums one side of the accounts' turnover, which an archived document must leave as it is
    // although its posting is stored.
    const Decimal turnover = receiver.db.sum(Uct1::mdkon, Uct1::table());
    move(bank, {.ArchivData = true});
    EXPECT_EQ(receiver.db.count(Uct2c::table()), 1);
    EXPECT_EQ(receiver.db.sum(Uct1::mdkon, Uct1::table()), turnover);

    // The receiver's bank register now has its own V9 and the archived V1, and the export gathers
    // the journal documents of both.
    const Package mixed = exportPackage(receiver.company, bank, Banka::table());
    EXPECT_EQ(mixed[Uct2::table()].size(), 2);
    // Taken back without ArchivData, the archived V1 isn't stored but reported as dropped, so
    // archived and current postings don't mix.
    const ImportResult result = importPackage(sender.company, bank, mixed, replacingAll);
    EXPECT_EQ(result.dropped.at(0)[Banka::doklad], "V1");
    EXPECT_EQ(sender.breaches(), "");
}

TEST_F(Transfers, IdsAreReservedAndKeepTheirGaps)
{
    Package package;
    for (const Id id : {500, 503})
        package.add(Record(Cisstred::table()).set(idColumn, id).set(Cisstred::stred, QString::number(id)));
    const Transfer centres = transfers::codeList(Cisstred::table());
    // With 40 as the last id used, 500 becomes 41 and 503 becomes 44: the ids are shifted
    // together, and the gap of three stays.
    receiver.db.setLastId(Cisstred::table(), 40);
    EXPECT_EQ(importPackage(receiver.company, centres, package, adding).added, Ids({41, 44}));

    package[Cisstred::table()][1].set(idColumn, 2'000'000'000);
    // Keeping this gap would use up two thousand million ids. The records get the next two
    // instead, and the series goes on from 47.
    EXPECT_EQ(importPackage(receiver.company, centres, package, replacingAll).added, Ids({45, 46}));
    EXPECT_EQ(receiver.db.nextId(Cisstred::table()), 47);
}

TEST_F(Transfers, AnAdvanceIsDrawnOnceHoweverOftenItsInvoiceComes)
{
    // The receiver's own advance of 300, which the invoice from the sender is to draw.
    const Id advance = receiver.db.insert(Record(Danzal::table()).set(Danzal::doklad, "Z1").set(Danzal::castka, 300));
    const Record deduction = Record(Poh1dz::table()).set(Poh1dz::id_hlava, sender.invoice("A2").id());
    const auto drawing = [&](const char* number, Id id, const Decimal& amount) {
        Record drawn(deduction);
        drawn.set(Poh1dz::dokladdz, number).set(Poh1dz::id_danzal, id).set(Poh1dz::zaklad0, amount);
        sender.db.insert(drawn.set(Poh1dz::kc, amount).set(Poh1dz::fcastka, amount));
    };
    // Z1 comes with an id that means nothing here and must be found by its number. Z2 comes with
    // the very id of the receiver's Z1 but another number; paired by id it would draw 305 instead
    // of 300.
    drawing("Z1", 77, 300);
    drawing("Z2", advance, 5);
    // A deduction given by a bank row instead of an advance. The invoice's deduction and the
    // bank's row refer to each other, though they come in separate packages.
    sender.db.insert(Record(deduction).set(Poh1dz::bapoza, "B").set(Poh1dz::id_bapo, 1));
    sender.db.update(Bankar::table(), {{Bankar::doklad_fa, "A2"}});
    // The drawn amount must stay 300 after each round: an import that replaces the invoice has to
    // give back the former drawing before it draws again.
    for (const ImportOptions& options : {adding, replacingEqual, replacingAll}) {
        move(invoices, options);
        move(bank, options);
        const Record drawn = receiver.db.get(Danzal::table(), advance);
        EXPECT_EQ(drawn[Danzal::cerpkcs], 300);
        EXPECT_TRUE(drawn[Danzal::cerpano]);
        const Record row = receiver.firstRow(Banka::table(), "V1");
        // Followed from the bank row to the deduction and back, so both ends must have been set to
        // the new ids.
        EXPECT_EQ(receiver.db.get(Poh1dz::table(), row[Bankar::id_poh1dz])[Poh1dz::id_bapo], row.id());
    }
}

TEST_F(Transfers, AnInvoiceKeepsItsNumberAndHasTheAmountsThatItsPackageLacksCompleted)
{
    save(invoices);
    Package package = readPackage(receiver.company, invoices, folder.path());
    for (Record& invoice : package[Poh1::table()])
        invoice.clearKept(derivedInvoiceAmounts());
    importPackage(receiver.company, invoices, package, adding);
    for (const QString number : {"A1", "A2"}) {
        SCOPED_TRACE(number.toStdString());
        const Record sent = sender.invoice(number);
        const Record arrived = receiver.invoice(number);
        for (const AnyColumn& amount : derivedInvoiceAmounts()) {
            // Amounts that the sender's record doesn't have are passed over, as there is nothing
            // to compare with.
            if (sent.has(amount)) {
                EXPECT_EQ(arrived.value(amount), sent.value(amount)) << amount.name().toStdString();
            }
        }
    }
}

// Writes a table of a single record; the values must come in the order of the fields.
void writeDbf(const QString& path, const DbfFields& fields, const Values& values)
{
    DbfWriter writer(fields, CodePage::Dos852);
    writer.append(values);
    writer.save(path, {});
}

TEST_F(Transfers, AnOldLayoutIsCompleted)
{
    // The two files are written under names in mixed case, which the import must find just as it
    // finds those of its own export.
    const auto write = [&](const char* file, const DbfFields& fields, const Values& values) {
        writeDbf(folder.filePath(file), fields, values);
    };
    const DbfField id{"id", Type::Number, 8}, kcs{"kcs", Type::Number, 12, 2};
    const auto text = [](const char* name) { return DbfField{name, Type::Text, 20}; };
    write("POH1.dbf",
          {id,
           kcs,
           {"zaklad0", Type::Number, 12, 2},
           text("doklad"),
           text("druh"),
           text("icoodb"),
           text("i_misto"),
           text("stred"),
           text("ex"),
           text("foruhr"),
           {"typfa", Type::Number, 2},
           {"datum", Type::Date},
           {"vystavena", Type::Date},
           {"splatnost", Type::Date},
           {"uskut", Type::Date}},
          {1, 80, 80, "S1", "FV", "00006947", "Třebíč", "10", "D1", "Hotově", 2, Date(2026, 2, 1), Date(2026, 2, 1),
           Date(2026, 2, 15), Date(2026, 2, 1)});
    // The row has only its amount, with neither a quantity nor a price. The import must fill in
    // two whose product is 80 again.
    write("Poh1r.DBF", {id, {"id_hlava", Type::Integer}, kcs}, {1, 1, 80});
    // The receiver has the header's centre in its list; the row, which names none, is to get it
    // from its invoice.
    receiver.db.insert(Record(Cisstred::table()).set(Cisstred::stred, "10"));
    load(invoices);

    const Record invoice = receiver.invoice("S1");
    // The layout has no such date, nor an amount left to pay; both are completed from what the
    // header does have.
    EXPECT_EQ(invoice[Poh1::pripad], Date(2026, 2, 1));
    EXPECT_EQ(invoice[Poh1::zbyvac], 80);
    const Record row = receiver.db.rowsOf(Poh1r::table(), invoice.id()).at(0);
    EXPECT_EQ(row[Poh1r::pocet] * row[Poh1r::cenapjs], 80);
    EXPECT_EQ(row[Poh1r::stredisko], "10");
    // The town is a field of the invoice here, and the partner's record made from it takes it
    // over.
    EXPECT_EQ(receiver.db.first(Cisico::ico == "00006947").value()[Cisico::misto], "Třebíč");
}

TEST_F(Transfers, ATextLongerThanItsFieldKeepsThePackageOut)
{
    // The file's text fields are 120 wide while the receiver's column takes 100, so the file
    // itself is correct and only the text can be too long.
    const DbfField id{"id", Type::Number, 8}, kcs{"kcs", Type::Number, 12, 2}, name{"nazev", Type::Text, 120};
    const QString longest(100, 'x');
    const QString tooLong = longest + "y";
    // The refusal quotes the long text shortened, by its start and its end, so the final "y" is
    // still seen.
    const QString shown = "Č.faktury S1: Text „xxxxxxxxxxxxxxxxxxxx…xxxxxxxxxxxxxxxxxxy“ se do údaje ";
    struct Case {
        QString customer, rowText, refused;
    };
    const std::vector<Case> cases{
        {tooLong, "Zboží", shown + "„Odběratel“ nevejde: má 101 znaků, údaj jich pojme 100."},
        {"Čížek", tooLong, shown + "„Název“ nevejde"},
    };
    const Records before = receiver.everything();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.refused.toStdString());
        // Each round writes both files anew. The first has a valid row under a header with too
        // long a name, the second a valid header over too long a row.
        writeDbf(folder.filePath("POH1.dbf"),
                 {id, kcs, {"doklad", Type::Text, 10}, {"druh", Type::Text, 2}, {"nazodb", Type::Text, 120}},
                 {1, 80, "S1", "FV", test.customer});
        writeDbf(folder.filePath("Poh1r.DBF"), {id, {"id_hlava", Type::Integer}, kcs, name}, {1, 1, 80, test.rowText});
        EXPECT_THAT(errorOf([&] { load(invoices); }).toStdString(), HasSubstr(test.refused.toStdString()));
        EXPECT_EQ(receiver.everything(), before);
    }
    // Exactly 100 characters still fit and must be read uncut: the limit lies between 100 and 101.
    writeDbf(folder.filePath("POH1.dbf"), {id, kcs, {"doklad", Type::Text, 10}, {"nazodb", Type::Text, 120}},
             {1, 80, "S1", longest});
    EXPECT_EQ(readPackage(receiver.company, invoices, folder.path())[Poh1::table()].at(0)[Poh1::nazodb], longest);
}

TEST(TableFiles, AreReadByTheNamesOfTheirFields)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("Doklady.DBF");
    // The first field is in capitals, the last doesn't exist in the target table, and most of the
    // table's columns aren't in the file: names are matched regardless of case, and what has no
    // counterpart is passed over.
    DbfWriter writer({{"DOKLAD", Type::Text, 10}, {"kcs", Type::Number, 12, 2}, {"cizi", Type::Text, 5}});
    writer.append({"A7", 150_d, "x"});
    writer.append({"A8", -20_d, "y"});
    writer.save(path, {});

    const Records read = readTableFile(path, Uct5::table());
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read[0][Uct5::doklad], "A7");
    EXPECT_EQ(read[1][Uct5::kcs], -20);
    // A column that the file lacks is left empty rather than refused.
    EXPECT_EQ(read[1][Uct5::datum], Date());

    const QString spoilt = folder.filePath("Spatne.DBF");
    // The field has the right name but holds text that is no number, so reading fails with the
    // name of the file.
    DbfWriter textual({{"kcs", Type::Text, 5}});
    textual.append({"abc"});
    textual.save(spoilt, {});
    EXPECT_THAT(errorOf([&] { readTableFile(spoilt, Uct5::table()); }).toStdString(), HasSubstr("Spatne.DBF"));
}

TEST_F(Transfers, ABadPackageIsRefusedByTheNameOfItsFile)
{
    // Saves a good package first, so that each spoiling starts from whole files and the refusal
    // can come only from the last one. Gives the text of the error.
    const auto refusal = [&](const std::function<void()>& spoil) {
        save(invoices);
        spoil();
        return errorOf([&] { load(invoices, replacingAll); }).toStdString();
    };
    const Records before = receiver.everything();
    const QString rows = folder.filePath("poh1r.DBF");
    // In turn: a table cut short in its last record, a memo file that is missing, and another
    // table's content under the rows' name.
    EXPECT_THAT(refusal([&] { QFile::resize(rows, QFile(rows).size() - 10); }), HasSubstr("poh1r.DBF je poškozený"));
    EXPECT_THAT(refusal([&] { QFile::remove(folder.filePath("poh1.FPT")); }), HasSubstr("poh1.FPT"));
    EXPECT_THAT(refusal([&] { writeFile(rows, readFile(folder.filePath("uct2.DBF"))); }),
                HasSubstr("poh1r.DBF nepatří"));
    // The folder holds just invoices, so both obligatory files of the bank are missing and named
    // together.
    EXPECT_THAT(errorOf([&] { load(bank, replacingAll); }).toStdString(), HasSubstr("banka.DBF, bankar.DBF!"));

    Package twice = exportPackage(sender.company, invoices, Poh1::table());
    // The same invoice with the same id twice: a file can't have come out of an export like that,
    // so it is called damaged.
    twice.add(sender.invoice("A1"));
    EXPECT_THAT(errorOf([&] { importPackage(receiver.company, invoices, twice, adding); }).toStdString(),
                HasSubstr("poh1.DBF je poškozený"));
    EXPECT_EQ(receiver.everything(), before);
}

TEST_F(Transfers, AnImportThatFailsAnywhereChangesNothing)
{
    for (const Transfer& transfer : {invoices, bank}) {
        const Package package = exportPackage(sender.company, transfer, transfer.table);
        // Taken anew for each transfer, as the invoices of the first round have been stored by the
        // time the bank is tried.
        const Records before = receiver.everything();
        // Replacing the whole register is the import with the most to undo: it deletes, stores,
        // posts and pairs. The snapshot compares all tables after a failure.
        failEachStatement(
            receiver.db, [&] { importPackage(receiver.company, transfer, package, replacingAll); },
            [&] { ASSERT_EQ(receiver.everything(), before); }, {.step = 7});
    }
    // The last run of each import went through, so the sender's invoices have taken the place of
    // B1.
    EXPECT_EQ(receiver.paid(), "A1 1210; A2 420");
}

TEST_F(Transfers, AnInvoiceThatItsWindowWouldRefuseKeepsTheWholePackageOut)
{
    Package package = exportPackage(sender.company, invoices, invoices.table);
    // Two things are wrong with A2 and none with A1. The refusal must name both reasons in one go
    // and not mention A1, and A1 must not be stored either.
    for (Record& invoice : package[Poh1::table()])
        if (invoice[Poh1::doklad] == "A2")
            invoice.set(Poh1::splatnost, Date()).set(Poh1::foruhr, "");
    const Records before = receiver.everything();
    const QString error = errorOf([&] { importPackage(receiver.company, invoices, package, replacingAll); });
    EXPECT_TRUE(error.contains("Č.faktury A2: Datum splatnosti nemůže být prázdné! Forma úhrady musí být vyplněna!"))
        << error.toStdString();
    EXPECT_FALSE(error.contains("A1:"));
    EXPECT_EQ(receiver.everything(), before);
}

TEST_F(Transfers, APackageWhoseRowsDoNotMakeTheirInvoicesIsRefusedNamingEveryOneOfThem)
{
    // Taken an invoice at a time, so that the refusals of every part and the row without its invoice come together.
    save(invoices);
    Package package = readPackage(receiver.company, invoices, folder.path());
    Id second = 0;
    for (Record& invoice : package[Poh1::table()]) {
        // A1's header asks for 9999 while its row makes 1210.
        if (invoice[Poh1::doklad] == "A1")
            invoice.set(Poh1::kcs, 9999);
        else
            second = invoice.id();
    }
    // A2's only row is moved to an invoice that doesn't exist. That gives two refusals: the row
    // belongs to nothing, and A2, left without rows, makes 0.00 against its 2420.
    for (Record& row : package[Poh1r::table()])
        if (row[Poh1r::id_hlava] == second)
            row.set(Poh1r::id_hlava, 99);
    writePackage(sender.company, invoices, package, folder.path());
    // With an invoice to a part, no single part shows all three faults; they have to be collected
    // to the end of the package.
    documentsAtATime = 1;
    const Records before = receiver.everything();
    const QString error = errorOf([&] { load(invoices); });
    // The amounts have a no-break space between thousands, written as an escape because it can't
    // be told from a plain one in the source.
    for (const char* refusal : {"Řádky vydaných faktur – Záznam 2: řádek nepatří k žádnému dokladu balíku",
                                "Č.faktury A1: Řádky dávají k úhradě 1\u00a0210,00 CZK, balík však uvádí 9\u00a0999,00",
                                "Č.faktury A2: Řádky dávají k úhradě 0,00 CZK, balík však uvádí 2\u00a0420,00 CZK."})
        EXPECT_TRUE(error.contains(QString::fromUtf8(refusal))) << error.toStdString();
    EXPECT_EQ(receiver.everything(), before);
}

TEST_F(Transfers, MoneyDocumentsThatTheirWindowsWouldRefuseKeepTheirPackagesOut)
{
    struct Case {
        Transfer transfer;
        std::function<void(Record&)> spoil;
        QString refused;
    };
    // Each case spoils the head of one register's documents. In the first the base is emptied
    // while the total stays 400, so the parts fall short by exactly 400.
    const Case cases[] = {
        {transfers::cashBook(), [](Record& head) { head.set(Poklad::zaklad0, 0); },
         "Doklad P1: Součet základů a daní 0,00 nesouhlasí s Celkem Kč. Rozdíl je -400,00."},
        {transfers::bankStatements(), [](Record& head) { head.clear({Banka::zaplaceno}); },
         "Datum zaplacení nemůže být prázdné!"},
        {transfers::generalDocuments(), [](Record& head) { head.set(Uct5::druh, QString()); },
         "Doklad U1: Druh dokladu nemůže být prázdný!"},
    };
    for (const Case& each : cases) {
        Package package = exportPackage(sender.company, each.transfer, each.transfer.table);
        for (Record& head : package[each.transfer.table])
            each.spoil(head);
        const Records before = receiver.everything();
        const QString error = errorOf([&] { importPackage(receiver.company, each.transfer, package, adding); });
        EXPECT_THAT(error.toStdString(), HasSubstr(each.refused.toStdString()));
        EXPECT_EQ(receiver.everything(), before);
    }
}

// What a money document names of the other installation's lists comes as it was saved there.
TEST_F(Transfers, AMoneyDocumentComesWithTheKindCentreAndPartnerThatItNames)
{
    const Transfer cash = transfers::cashBook();
    Package package = exportPackage(sender.company, cash, cash.table);
    // None of these needs to be in the receiver's lists. They are stored as they came, and the
    // unknown partner isn't added to the list of partners.
    for (Record& head : package[cash.table])
        head.set(Poklad::druh, "PX").set(Poklad::stred, "QQ").set(Poklad::ico, "99999999");
    importPackage(receiver.company, cash, package, adding);
    const Record stored = receiver.db.first(Poklad::doklad == "P1").value();
    EXPECT_EQ(stored[Poklad::druh], "PX");
    EXPECT_EQ(stored[Poklad::stred], "QQ");
    EXPECT_EQ(stored[Poklad::ico], "99999999");
    EXPECT_FALSE(receiver.db.exists(Cisico::ico == "99999999"));
}

TEST_F(Transfers, OtherDebtsArriveThroughTheirRegistersSaveOrNotAtAll)
{
    const Transfer receivables = transfers::otherDebts(Poh2::table());
    // Both companies know the partner with 1000 of credit left, so that saving debts on either
    // side has something to draw on.
    for (Office* office : {&sender, &receiver})
        office->db.insert(Record(Cisico::table()).set(Cisico::ico, "7").set(Cisico::kredityp, 1000));
    for (const char* number : {"OV1", "OV2"}) {
        Record debt(Poh2::table());
        debt.set(Poh2::doklad, number).set(Poh2::druh, "OV").set(Poh2::ico, "7").set(Poh2::foruhr, "Převodem");
        for (const auto& date : {Poh2::datum, Poh2::pripad, Poh2::splatnost})
            debt.set(date, sender.company.workingDate());
        Records none;
        // The given number is kept rather than replaced by the next one of a series; the refusal
        // below is recognised by it.
        writeDebtDocument({sender.company, *payableRegisterOf(Poh2::table()), debt.set(Poh2::kcs, 300), none},
                          SavedBy::run(), {.keepsNumber = true});
    }
    // The package in memory is spoiled, not the sender, so the good package can be saved from the
    // same data afterwards. OV1 is in order but must stay out together with OV2.
    Package package = exportPackage(sender.company, receivables, receivables.table);
    for (Record& debt : package[Poh2::table()])
        if (debt[Poh2::doklad] == "OV2")
            debt.set(Poh2::druh, QString());
    const Records before = receiver.everything();
    EXPECT_THAT(errorOf([&] { importPackage(receiver.company, receivables, package, adding); }).toStdString(),
                HasSubstr("OV2: Druh dokladu nemůže být prázdný!"));
    EXPECT_EQ(receiver.everything(), before);

    save(receivables);
    load(receivables);
    EXPECT_EQ(receiver.db.count(Poh2::table()), 2);
    // The debts go through the register's save, which draws the partner's credit: 1000 - 2 × 300 =
    // 400. A refused import that had drawn anything would leave less.
    EXPECT_EQ(receiver.db.first(Cisico::ico == "7").value()[Cisico::kredityp], 400);
    EXPECT_EQ(receiver.postingOf(receiver.db.first(Poh2::doklad == "OV1").value()), "315000/648000 300");
}

TEST_F(Transfers, RecurringCardsArriveWithTheirRowsAndWithoutPairingUnpaid)
{
    const Transfer cards = transfers::recurringDebts(Zav4::table());
    Record card(Zav4::table());
    // The ids are given beforehand here, to the card and to all its rows below, before the
    // document is written as one.
    card.set(idColumn, sender.company.oUniq.Nove_ID(Zav4::table()));
    card.set(Zav4::evidcis, "L1").set(Zav4::druh, "OP").set(Zav4::nazev, "Leasing").set(Zav4::ex, "D1");
    card.set(Zav4::narok, "1").set(Zav4::foruhr, "Převodem").set(Zav4::zaplaceno, true);
    // These sums agree with the rows made below: three instalments marked as paid, and two
    // payments of 150.
    card.set(Zav4::zaplsplat, 3).set(Zav4::zaplkcs, 300);
    Records payments, calendar, instalments;
    for (int month = 1; month <= 3; ++month) {
        const Date day(2026, month, 15);
        calendar.push_back(Record(Zav4k::table()).set(Zav4k::datum, day).set(Zav4k::kuhrade, 150));
        instalments.push_back(Record(Zav4s::table()).set(Zav4s::datum, day).set(Zav4s::zaplaceno, true));
    }
    for (int each = 0; each < 2; ++each)
        payments.push_back(Record(Zav4p::table()).set(Zav4p::zapldatum, Date(2026, 3, 1)).set(Zav4p::zaplkcs, 150));
    for (Records* rows : {&payments, &calendar, &instalments})
        for (Record& row : *rows)
            row.set(idColumn, sender.company.oUniq.Nove_ID(row.table()));
    DebtDocument document{sender.company, *payableRegisterOf(Zav4::table()), card, payments};
    // The document refers to the lists by pointers, so they have to live until it is written.
    document.rows = {{&Zav4k::table(), &calendar}, {&Zav4s::table(), &instalments}};
    document.answerer = goingOn();
    writeDebtDocument(document, SavedBy::run());

    move(cards);
    const Record arrived = receiver.db.first(Zav4::evidcis == "L1").value();
    EXPECT_EQ(arrived[Zav4::zaplsplat], 3);
    EXPECT_EQ(arrived[Zav4::zaplkcs], 300);
    EXPECT_EQ(receiver.db.count(Zav4k::id_hlava == arrived.id()), 3);
    EXPECT_EQ(receiver.db.count(Zav4s::zaplaceno == true), 3);
    EXPECT_EQ(receiver.db.count(Zav4p::id_hlava == arrived.id()), 2);

    // Without pairing the card comes as not paid at all, with its calendar.
    load(cards, {.prihr_ponechat = false, .Prihr_Neparuj = true});
    const Record unpaired = receiver.db.first(Zav4::evidcis == "L1").value();
    EXPECT_FALSE(unpaired[Zav4::zaplaceno]);
    EXPECT_EQ(unpaired[Zav4::zaplsplat], 0);
    EXPECT_EQ(unpaired[Zav4::zaplkcs], 0);
    EXPECT_EQ(receiver.db.count(Zav4k::id_hlava == unpaired.id()), 3);
    // The instalments may no longer be marked as paid, or the card would contradict its own sums.
    EXPECT_EQ(receiver.db.count(Zav4s::zaplaceno == true), 0);
    EXPECT_EQ(receiver.db.count(Zav4p::table()), 0);
}

// Recurring cards arrive through their register's save, which sums each card's instalment from its bases, or not at
// all: a card that the register refuses keeps the whole package out, and is named.
TEST_F(Transfers, RecurringCardsArriveThroughTheirRegistersSaveOrNotAtAll)
{
    const Transfer cards = transfers::recurringDebts(Zav4::table());
    for (Office* office : {&sender, &receiver})
        office->db.insert(Record(Cisico::table()).set(Cisico::ico, "7").set(Cisico::nazev, "Leasing a.s."));
    for (const char* number : {"L1", "L2", "L3"}) {
        Record card(Zav4::table());
        card.set(Zav4::evidcis, number).set(Zav4::druh, "OP").set(Zav4::nazev, "Leasing").set(Zav4::ex, "D1");
        // Only this base is filled in, so the instalment that the register sums is 150.
        card.set(Zav4::narok, "1").set(Zav4::foruhr, "Převodem").set(Zav4::ico, "7").set(Zav4::splatkaosv, 150);
        Records none, calendar{Record(Zav4k::table()).set(Zav4k::datum, Date(2026, 4, 15)).set(Zav4k::kuhrade, 150)};
        DebtDocument document{sender.company, *payableRegisterOf(Zav4::table()), card, none};
        document.rows = {{&Zav4k::table(), &calendar}};
        document.answerer = goingOn();
        writeDebtDocument(document, SavedBy::run());
    }
    Package package = exportPackage(sender.company, cards, cards.table);
    for (Record& card : package[Zav4::table()]) {
        card.set(Zav4::splatka, 999); // as a sender that kept no sums wrote it
        if (card[Zav4::evidcis] == "L2")
            card.set(Zav4::druh, QString());
    }
    const Records before = receiver.everything();
    // L1 and L3 are in order, yet nothing of them may be stored because of L2.
    EXPECT_THAT(errorOf([&] { importPackage(receiver.company, cards, package, adding); }).toStdString(),
                HasSubstr("L2: Druh dokladu nemůže být prázdný!"));
    EXPECT_EQ(receiver.everything(), before);

    for (Record& card : package[Zav4::table()])
        card.set(Zav4::druh, "OP");
    importPackage(receiver.company, cards, package, adding);
    EXPECT_EQ(receiver.db.count(Zav4::table()), 3);
    EXPECT_EQ(receiver.db.count(Zav4k::table()), 3);
    // The 999 in the package is overwritten by the sum of the bases.
    EXPECT_EQ(receiver.db.first(Zav4::evidcis == "L3").value()[Zav4::splatka], 150);
}

TEST_F(Transfers, FixedAssetCardsArriveWithTheirLinesAndSumsThroughTheirRegistersSave)
{
    // Writes a card with one revaluation of 50 and a line for each depreciation. The sum of 999
    // differs on purpose from what the lines make, to show whether the import recomputes it.
    const auto card = [](Office& office, const char* number, std::vector<int> depreciation) {
        Record header(Maj1::table());
        header.set(Maj1::invent, number).set(Maj1::nazev, "Soustruh").set(Maj1::porizov, 1000);
        Records revaluations{Record(Maj1z::table()).set(Maj1z::kcs, 50)};
        Records lines;
        for (const int amount : depreciation)
            lines.push_back(Record(Maj1r::table()).set(Maj1r::odpis, amount).set(Maj1r::uctodpis, amount));
        // The sums are the sender's: the import keeps them as they came.
        header.set(Maj1::opravky, 999);
        writeAssetCard({office.company, header, revaluations, lines}, SavedBy::run());
    };
    card(sender, "M1", {100, 200});
    card(sender, "M2", {300});
    card(receiver, "M1", {7});
    const Transfer assets = transfers::fixedAssets();

    move(assets);
    EXPECT_EQ(receiver.db.count(Maj1::table()), 2);
    // One line of the receiver's own M1 and one of M2; had M1 been merged with the sender's, there
    // would be four.
    EXPECT_EQ(receiver.db.count(Maj1r::table()), 2); // its own M1 stays, and M2 comes
    move(assets, replacingEqual);
    EXPECT_EQ(receiver.db.count(Maj1::table()), 2);
    EXPECT_EQ(receiver.db.count(Maj1z::table()), 2);
    // After replacing, M1 has the sender's 100 + 200 and no trace of the receiver's 7, while its
    // sum is still the 999 that came.
    const Record replaced = receiver.db.first(Maj1::invent == "M1").value();
    EXPECT_EQ(replaced[Maj1::opravky], 999);
    EXPECT_EQ(receiver.db.sum(Maj1r::odpis, Maj1r::id_hlava == replaced.id()), 300);
}

/// Packages of the registers without journal or payments, made by hand: three records, the second of which the
/// register's save refuses where `spoiled`.
struct RegisterPackages : testing::Test {
    RegisterPackages()
    {
        Database& db = receiver.db;
        // What the registers' saves look up: a kind of jobs with its number series, a warehouse,
        // and a stock card with one piece already reserved.
        db.insert(
            Record(Cisdokl::table()).set(Cisdokl::druh, "ZAK").set(Cisdokl::skupina, "KA").set(Cisdokl::cisrada, "Z"));
        db.insert(
            Record(Cisrady::table()).set(Cisrady::cisrada, "Z").set(Cisrady::citac, "Z0099").set(Cisrady::pevna, 1));
        db.insert(Record(Cisskl::table()).set(Cisskl::sklad, "1").set(Cisskl::nazev, "Hlavní sklad"));
        db.insert(Record(Skl1::table()).set(Skl1::sklad, "1").set(Skl1::material, "DESKA").set(Skl1::rezerva, 1));
    }

    void TearDown() override { EXPECT_EQ(receiver.breaches(), ""); }

    /// Adds a record of the package under the next id, and gives that id.
    Id add(Record record)
    {
        // The numbering runs through all tables and goes on into the next package, so no id
        // repeats within a test.
        m_package.add(record.set(idColumn, ++m_lastId));
        return m_lastId;
    }

    Package jobs(bool spoiled)
    {
        for (const char* number : {"J1", "J2", "J3"}) {
            Record job(Zak1::table());
            // XYZ is a kind that the receiver doesn't have, given only to the second job.
            job.set(Zak1::zakazka, number).set(Zak1::druh, spoiled && number == QString("J2") ? "XYZ" : "ZAK");
            // The sums are as a sender that kept none wrote them.
            add(job.set(Zak1::material, 100).set(Zak1::cestovne, 20.40_d).set(Zak1::celkem, 999));
        }
        // Hands the package over and leaves an empty one, so the next call doesn't add to this
        // one.
        return std::exchange(m_package, {});
    }

    Package calculations(bool spoiled)
    {
        m_package[Zak2m::table()];
        m_package[Zak2v::table()];
        for (const char* number : {"K1", "K2", "K3"}) {
            Record calculation(Zak2::table());
            calculation.set(Zak2::doklad, number).set(Zak2::datum, Date(2026, 3, 1)).set(Zak2::prirazkapr, 12.5_d);
            const Id id = add(calculation.set(Zak2::popis, spoiled && number == QString("K2") ? "" : "Linka"));
            // Rows have a price and a quantity but no amount: 3 × 150.25 = 450.75 is for the
            // import to compute.
            add(Record(Zak2m::table()).set(Zak2m::id_hlava, id).set(Zak2m::cena, 150.25_d).set(Zak2m::pocet, 3));
            add(Record(Zak2v::table()).set(Zak2v::id_hlava, id).set(Zak2v::cena, 333.33_d).set(Zak2v::pocet, 1));
        }
        return std::exchange(m_package, {});
    }

    Package orders(bool spoiled)
    {
        for (const char* number : {"O1", "O2", "O3"}) {
            Record order(Obj1::table());
            order.set(Obj1::doklad, number).set(Obj1::sklad, "1");
            // The spoiled order lacks its date; each order has one row of 5 pieces.
            const Id id = add(order.set(Obj1::datum, spoiled && number == QString("O2") ? Date() : Date(2026, 3, 1)));
            add(Record(Obj1r::table()).set(Obj1r::id_hlava, id).set(Obj1r::material, "DESKA").set(Obj1r::pocet, 5));
        }
        return std::exchange(m_package, {});
    }

    Package paymentOrders(bool spoiled)
    {
        for (const int amount : {100, 200, 300}) {
            Record order(Banprik::table());
            order.set(Banprik::typ, "P").set(Banprik::muj_uct, "T").set(Banprik::firma, "Alfa s.r.o.");
            add(order.set(Banprik::castka, spoiled && amount == 200 ? -200 : amount));
        }
        return std::exchange(m_package, {});
    }

    /// The package is refused whole, naming its second record and why, and the company is as it was.
    void expectRefused(const Transfer& transfer, const Package& package, const QString& refusal)
    {
        const Records before = receiver.everything();
        const QString error = errorOf([&] { importPackage(receiver.company, transfer, package, adding); });
        EXPECT_THAT(error.toStdString(), HasSubstr("nebyl uložen"));
        EXPECT_THAT(error.toStdString(), HasSubstr(refusal.toStdString()));
        // One line break means an opening line and a single refusal below it, so the first and
        // third records aren't complained of.
        EXPECT_EQ(error.count('\n'), 1) << "only the second is named: " << error.toStdString();
        EXPECT_EQ(receiver.everything(), before) << transfer.table.name().toStdString();
    }

    Office receiver{TestCompany::FullBooks, onPostgres()};
    // Refers to the database of the receiver, which must therefore be declared before it.
    Database& db = receiver.db;

private:
    Package m_package;
    Id m_lastId = 0;
};

TEST_F(RegisterPackages, JobsArriveThroughTheirRegistersSaveWithTheirNumbersOrNotAtAll)
{
    const Transfer transfer = transfers::codeList(Zak1::table());
    expectRefused(transfer, jobs(true), "Zakázka J2: Druh: kód XYZ nebyl nalezen.");

    importPackage(receiver.company, transfer, jobs(false), adding);
    const Records stored = db.select(Query(Zak1::table()).orderBy(Zak1::zakazka));
    ASSERT_EQ(stored.size(), 3u);
    // The kind's series begins with Z, but a job from a package keeps the number it came with.
    EXPECT_EQ(stored[0][Zak1::zakazka], "J1"); // not a number of the kind's series
    // 100 + 20.40 make 120.40, which is rounded to 120 with -0.40 kept as the rounding. The 999
    // that came is not used.
    EXPECT_EQ(stored[2][Zak1::celkem], 120);
    EXPECT_EQ(stored[2][Zak1::zaokr], -0.40_d);
    EXPECT_EQ(stored[2][Zak1::zus], 120);
}

TEST_F(RegisterPackages, CalculationsArriveThroughTheirRegistersSaveWithTheSumsOfTheirRowsOrNotAtAll)
{
    const Transfer transfer = transfers::preliminaryCalculations();
    expectRefused(transfer, calculations(true), "Č.kalkulace K2: Předmět kalkulace nemůže být prázdný!");

    importPackage(receiver.company, transfer, calculations(false), adding);
    const Record third = db.first(Zak2::doklad == "K3").value();
    EXPECT_EQ(third[Zak2::material], 450.75_d);
    EXPECT_EQ(third[Zak2::vykony], 333.33_d);
    // 12.5 % of the 333.33 alone, without the material: 41.67. The total is 450.75 + 333.33 +
    // 41.67 = 825.75, rounded to 826.
    EXPECT_EQ(third[Zak2::prirazka], 41.67_d);
    EXPECT_EQ(third[Zak2::celkem], 826);
    EXPECT_EQ(db.sum(Zak2m::kcs, Zak2m::id_hlava == third.id()), 450.75_d);
    EXPECT_EQ(db.count(Zak2::table()), 3);
    EXPECT_EQ(db.count(Zak2v::table()), 3);
}

// The orders that a package adds reserve their stock as new orders do; one that replaces a present order of its
// number reserved when that one was saved.
TEST_F(RegisterPackages, ReceivedOrdersArriveThroughTheirRegistersSaveAndReserveOrNotAtAll)
{
    const Transfer transfer = transfers::receivedOrders();
    const auto reserved = [&] { return db.value(Skl1::rezerva, Skl1::table()).number(); };
    expectRefused(transfer, orders(true), "Doklad O2: Datum objednávky nemůže být prázdné!");
    // The refused package must not have reserved anything, not even for the first order, which was
    // in order.
    EXPECT_EQ(reserved(), 1);

    importPackage(receiver.company, transfer, orders(false), adding);
    EXPECT_EQ(db.count(Obj1::table()), 3);
    EXPECT_EQ(db.count(Obj1r::table()), 3);
    // The one piece from before and 3 × 5 from the orders.
    EXPECT_EQ(reserved(), 16);

    Package again = orders(false);
    // Leaves out the head of O3 while its row stays in the package. O1 and O2 are replaced without
    // reserving again, the present O3 keeps its own row, and the row without a head isn't stored,
    // so there are still three.
    again[Obj1::table()].pop_back();
    importPackage(receiver.company, transfer, std::move(again), replacingEqual);
    EXPECT_EQ(db.count(Obj1::table()), 3);
    EXPECT_EQ(db.count(Obj1r::table()), 3);
    EXPECT_EQ(reserved(), 16);
}

TEST_F(RegisterPackages, PaymentOrdersArriveAsTheirCardSavesThemOrNotAtAll)
{
    const Transfer transfer = transfers::paymentOrders();
    expectRefused(transfer, paymentOrders(true), "Záznam 2: Částka musí ležet v rozmezí 0,00 až 999 999 999 999,99!");
    // An account that the bank's file would change into another's.
    Package wrongAccount = paymentOrders(false);
    // The account has two letters O in place of zeros, in the second order again, so the refusal
    // names the same place.
    wrongAccount[Banprik::table()][1].set(Banprik::ucet, "19-20OO145399").set(Banprik::bank, "0800");
    expectRefused(transfer, wrongAccount, "Záznam 2: Účet 19-20OO145399/0800 nemá tvar českého čísla účtu");

    importPackage(receiver.company, transfer, paymentOrders(false), adding);
    EXPECT_EQ(db.count(Banprik::table()), 3);
    EXPECT_EQ(db.sum(Banprik::castka, Banprik::muj_uct == "T"), 600);
}

TEST_F(Transfers, NothingIsReplacedUnderAnotherUsersHands)
{
    const auto colleague = receiver.anotherWorkstation();
    // The lock is held as long as this object lives, which is to the end of the test.
    Locks editing(colleague->db);
    ASSERT_TRUE(editing.tryRecord(Poh1::table(), receiver.invoice("B1").id()));
    // Adding leaves B1 untouched and isn't hindered by the colleague's lock. Replacing the whole
    // register would delete B1 and is refused, so all three invoices remain.
    move(invoices);
    EXPECT_NE(errorOf([&] { load(invoices, replacingAll); }), "");
    EXPECT_EQ(receiver.db.count(Poh1::table()), 3);
}

TEST_F(Transfers, ThePaymentUpdateTakesOnlyThePaidState)
{
    moveAll(adding);
    // Before the update A2 has 427 paid here: 420 from the sender and 7 that the sender doesn't
    // know of. At the sender V2 has meanwhile raised it to 2420.
    receiver.receive(Banka::table(), "V8", receiver.invoice("A2"), 7);
    sender.receive(Banka::table(), "V2", sender.invoice("A2"), 2000);
    // An invoice that the receiver doesn't have. It is in the package, but the update must not add
    // it.
    sender.issue("A3", "3", 1);

    const QStringList warnings =
        aktzapl(receiver.company, invoices, exportPackage(sender.company, invoices, Poh1::table()));
    // The sender's paid state wins: A2 has 2420, not 2427. V8, which doesn't fit into it, loses
    // its pairing with a warning, while P1, known to both, keeps its own.
    EXPECT_EQ(receiver.paid(), "A1 1210; A2 2420; B1 150");
    EXPECT_TRUE(receiver.invoice("A2")[Poh1::zaplaceno]);
    EXPECT_EQ(warnings, QStringList("U dokladu V8 bylo zrušeno párování s dokladem A2."));
    EXPECT_TRUE(receiver.firstRow(Poklad::table(), "P1")[field::sparovano]);
}

TEST_F(Transfers, ReplacedListsKeepWhatTheBooksHereRestOn)
{
    const Id warehouse = receiver.db.ids(Cisskl::table()).at(0);
    // A record hanging on the warehouse by its id. Replacing the list of warehouses must neither
    // delete it nor leave it without its warehouse.
    receiver.db.insert(Record(Cissklum::table()).set(Cissklum::id_hlava, warehouse));
    const Record invoice = receiver.newInvoice();
    // Uses up one number for good, so this company's series is ahead of the sender's; the
    // provisional number then tells the next one without taking it.
    AppKody::DejDoklad(receiver.company, invoice, Numbering::Final);
    const QString next = AppKody::DejDoklad(receiver.company, invoice, Numbering::Provisional);

    std::vector lists{transfers::numberSeries(), transfers::partners(), transfers::accounts(),
                      transfers::cashRegisters(), transfers::bankAccounts()};
    for (const Table* table :
         {&Cisdokl::table(), &Uctosn::table(), &Cisskl::table(), &Cisuhr::table(), &Ciscsk::table()})
        lists.push_back(transfers::codeList(*table));
    for (const Transfer& list : lists) {
        move(list, replacingAll);
        EXPECT_EQ(receiver.db.count(list.table), sender.db.count(list.table));
    }
    // Had the sender's counter replaced the present one, a number already given out would be
    // offered again.
    EXPECT_EQ(AppKody::DejDoklad(receiver.company, invoice, Numbering::Provisional), next);
    EXPECT_EQ(receiver.db.count(Cissklum::table()), 1);

    // The journal is an exception: even with the option to replace all, none of the documents here
    // is replaced.
    EXPECT_TRUE(move(transfers::journal(), replacingAll).replaced.empty());
}

// Both records would be stored, where the register's window refuses the second.
TEST(TransferKeys, ThePresentRecordsOfSomeKeysAreThoseThatTheWholeRegisterHasUnderThem)
{
    TestCompany company;
    // A key of one field, and one of several with an amount, a day and empty fields; more keys than one statement
    // asks for, two records under one key, and records without a key.
    const Transfer bank = transfers::bankStatements();
    const Transfer invoices = transfers::issuedInvoices();
    // Numbers repeat after 140, so the invoices FV0 to FV9 are there twice. Bank record 140
    // repeats record 0 in its account, number and day and differs only in the amount, 1.00 against
    // 0.00.
    for (int number = 0; number < 150; ++number) {
        company.db.insert(Record(Poh1::table()).set(Poh1::doklad, QString("FV%1").arg(number % 140)));
        company.db.insert(Record(Banka::table())
                              .set(Banka::uct, number % 2 ? "0" : "")
                              .set(Banka::doklad, QString::number(number % 140))
                              .set(Banka::zaplaceno, Date(2026, 1, 1 + number % 28))
                              .set(Banka::kcs, Decimal::fromScaled(number % 3 * 50, 2)));
    }
    // Records with nothing filled in, which the lookup must treat in the same way whether it reads
    // the whole register or just some keys.
    company.db.insert(Record(Poh1::table()));
    company.db.insert(Record(Banka::table()));
    for (const Transfer* transfer : {&invoices, &bank}) {
        const std::multimap<Values, Id> whole = presentKeys(company.db, *transfer);
        std::set<Values> asked;
        int counted = 0;
        // Leaving out every fourth record shows that keys not asked for aren't given. A key held
        // by two records is asked for if either of them is counted in.
        for (const auto& [key, id] : whole)
            if (++counted % 4 != 0) // not all of them
                asked.insert(key);
        // A key that no record has: it must add nothing to the result and cause no failure.
        Values absent = whole.begin()->first;
        absent.back() = Value(QString("X"));
        asked.insert(absent);
        // The full reading is the measure: filtered by the same keys it must equal the selective
        // one, with both records of a repeated key.
        std::multimap<Values, Id> expected;
        for (const auto& [key, id] : whole)
            if (asked.contains(key))
                expected.emplace(key, id);
        // Guards against two empty results agreeing with each other.
        EXPECT_GT(expected.size(), 100u);
        EXPECT_EQ(presentKeys(company.db, *transfer, asked), expected) << transfer->table.name().toStdString();
    }
}

TEST(TransferKeys, TwoRecordsOfOneKeyKeepThePackageOut)
{
    TestCompany receiver;
    const struct {
        Transfer transfer;
        QString key;
        QString refusal;
    } cases[] = {
        {transfers::codeList(Ces2::table()), "1AB 2345", "SPZ 1AB 2345: Tato SPZ je již zavedena!"},
        {transfers::codeList(Dmaj1::table()), "D001", "Toto inventární číslo je již zavedeno!"},
        {transfers::receivedAdvanceInvoices(), "FZ1", "FZ1: Doklad s tímto číslem je v souboru vícekrát!"},
        {transfers::otherDebts(Poh2::table()), "26400001", "26400001: Doklad s tímto číslem je v souboru vícekrát!"},
        {transfers::issuedAdvances(), "26200001", "26200001: Doklad s tímto číslem je v souboru vícekrát!"},
    };
    for (const auto& [transfer, key, refusal] : cases) {
        Package package;
        for (const PackageTable& rows : transfer.rows)
            package[*rows.table]; // there, and empty
        // Two records with different ids and the same key, in a package otherwise empty. Even with
        // the whole register being replaced, nothing may be stored.
        for (const Id id : {1, 2})
            package.add(Record(transfer.table).set(idColumn, id).setValue(transfer.key.front(), key));
        const QString error = errorOf([&] { importPackage(receiver.company, transfer, package, replacingAll); });
        EXPECT_THAT(error.toStdString(), HasSubstr(refusal.toStdString())) << transfer.table.name().toStdString();
        EXPECT_EQ(receiver.db.count(transfer.table), 0);
    }
}

TEST(TransferKeys, APartnersAccountOrIbanThatFailsItsCheckDigitsKeepsThePackageOut)
{
    TestCompany receiver;
    const Transfer partners = transfers::partners();
    Package package;
    for (const PackageTable& rows : partners.rows)
        package[*rows.table];
    package.add(Record(Cisico::table()).set(idColumn, 1).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa"));
    package.add(
        Record(Cisicobu::table()).set(idColumn, 1).set(Cisicobu::id_hlava, 1).set(Cisicobu::ucet, "2501129873/2010"));
    // A Czech account number is valid when the weighted sum of its digits is divisible by 11. For
    // 2501129873 the sum is 177, one too many; ending in 2, as in the next step, it is 176.
    EXPECT_THAT(errorOf([&] { importPackage(receiver.company, partners, package, adding); }).toStdString(),
                HasSubstr("Účet 2501129873/2010 nemá správné kontrolní číslice."));
    EXPECT_EQ(receiver.db.count(Cisico::table()), 0);
    package[Cisicobu::table()]
        .front()
        .set(Cisicobu::ucet, "2501129872/2010")
        .set(Cisicobu::iban, "CZ6520100000002501129872");
    // The account is now right, so the refusal can come only from the IBAN, whose check digits 65
    // should be 64.
    EXPECT_THAT(errorOf([&] { importPackage(receiver.company, partners, package, adding); }).toStdString(),
                HasSubstr("IBAN CZ6520100000002501129872 nemá správné kontrolní číslice."));
    EXPECT_EQ(receiver.db.count(Cisico::table()), 0);
    package[Cisicobu::table()].front().set(Cisicobu::iban, "CZ6420100000002501129872");
    // The contacts and accounts of a partner whom the package lacks are named as the partner's card shows them, the
    // first ten of a file.
    const auto lacking = [](const QString& name) {
        return name + ": záznam nebyl přihrán, protože soubor cisico.DBF nemá jeho nadřízený záznam (Číselník "
                      "organizací). Zapište ho ručně, nebo si vyžádejte balík, který nadřízený záznam má.";
    };
    QStringList told;
    // Eleven contacts of partner 2, who isn't in the package. They don't keep it out but are left
    // out with a warning: ten by name, the eleventh only in the count that follows.
    for (int n = 1; n <= 11; ++n) {
        const QString name = QString("Novák %1").arg(n);
        package.add(Record(Cisicok::table()).set(idColumn, n).set(Cisicok::id_hlava, 2).set(Cisicok::kontakt, name));
        if (n <= 10)
            told << lacking("Kontakty – Kontakt " + name);
    }
    told << "Dalších záznamů souboru cisicok.DBF, jejichž nadřízený záznam soubor cisico.DBF nemá, nebylo přihráno: 1.";
    package.add(Record(Cisicok::table()).set(idColumn, 12).set(Cisicok::id_hlava, 1).set(Cisicok::kontakt, "Dvořák"));
    package.add(Record(Cisicobu::table())
                    .set(idColumn, 2)
                    .set(Cisicobu::id_hlava, 2)
                    .set(Cisicobu::ucet, "19-2000145399/0800"));
    // A different file counts anew, so this account is named although the contacts have reached
    // their ten.
    told << lacking("Bankovní účty organizací – Účet 19-2000145399/0800");
    const ImportResult imported = importPackage(receiver.company, partners, package, adding);
    EXPECT_EQ(imported.warnings, told);
    // Only what belongs to partner 1 is stored: his one account and the contact Dvořák.
    EXPECT_EQ(receiver.db.count(Cisicobu::table()), 1);
    EXPECT_EQ(receiver.db.count(Cisicok::table()), 1);
}

// The card chooses a price group only from its list, so one that the list lacks keeps the package out, rather than
// the card being stored with a group that no price knows.
TEST(TransferKeys, APartnersPriceGroupThatTheListLacksKeepsThePackageOut)
{
    TestCompany receiver;
    const Transfer partners = transfers::partners();
    Package package;
    for (const PackageTable& rows : partners.rows)
        package[*rows.table];
    package.add(Record(Cisico::table()).set(idColumn, 1).set(Cisico::ico, "25063677").set(Cisico::censkup, "Q"));
    // The partner is otherwise complete, so the unknown group is the only ground for the refusal;
    // with group 1 the same package goes in.
    EXPECT_THAT(errorOf([&] { importPackage(receiver.company, partners, package, adding); }).toStdString(),
                HasSubstr("IČO 25063677: Cenová skupina Q není v číselníku cenových skupin."));
    EXPECT_EQ(receiver.db.count(Cisico::table()), 0);
    package[Cisico::table()].front().set(Cisico::censkup, "1");
    importPackage(receiver.company, partners, package, adding);
    EXPECT_EQ(receiver.db.first(Cisico::ico == "25063677").value()[Cisico::censkup], "1");
}

TEST(TransferKeys, ARecurringCardThatTheCardWouldRefuseKeepsThePackageOut)
{
    TestCompany receiver;
    const Transfer cards = transfers::recurringDebts(Zav4::table());
    // Each case has one wrong value beside a correct one, so the two refusals can't stand in for
    // each other.
    for (const auto& [period, instalments, refusal] :
         {std::tuple{"desetiletí", 12, "Perioda desetiletí není měsíc, kvartál, půlrok ani rok."},
          std::tuple{"měsíc", -5, "Počet splátek -5 nemůže být záporný."}}) {
        Package package;
        for (const PackageTable& rows : cards.rows)
            package[*rows.table];
        package.add(Record(Zav4::table())
                        .set(idColumn, 1)
                        .set(Zav4::evidcis, "N1")
                        .set(Zav4::perioda, period)
                        .set(Zav4::pocsplatek, instalments));
        EXPECT_THAT(errorOf([&] { importPackage(receiver.company, cards, package, adding); }).toStdString(),
                    HasSubstr(refusal));
        EXPECT_EQ(receiver.db.count(Zav4::table()), 0);
    }
}

TEST(TransferKeys, ACustomsDeclarationOfAnOfficeWhoseNumberFailsItsCheckKeepsThePackageOut)
{
    TestCompany receiver;
    const Transfer declarations = transfers::customsDeclarations();
    Package package;
    for (const PackageTable& rows : declarations.rows)
        package[*rows.table];
    package.add(Record(ZavJcd::table()).set(idColumn, 1).set(ZavJcd::doklad, "JSD1").set(ZavJcd::icocel, "25063678"));
    // The check digit of 2506367 is 7: the weighted sum is 125, which leaves 4 after division by
    // 11, and 11 - 4 = 7. The number ending in 8 therefore fails.
    EXPECT_THAT(errorOf([&] { importPackage(receiver.company, declarations, package, adding); }).toStdString(),
                HasSubstr("Celnice: IČO 25063678 je formálně chybné."));
    EXPECT_EQ(receiver.db.count(ZavJcd::table()), 0);
}

// Fixed-asset cards were read as small assets, and a journey as a vehicle without a name.
TEST(TransferFiles, AReaderOfALargePackageHoldsItsOutlineAndOnePartAtATime)
{
    constexpr int invoices = 3'000; // and five rows each, 21 MB of files, which would take 150 MB held whole
    const TestCompany office;
    const Transfer transfer = transfers::issuedInvoices();
    const QTemporaryDir folder;
    PackageWriter writer(office.company, transfer, folder.path());
    // The writer gets the invoices by 500 as well, so the test itself never has the whole package
    // in memory.
    for (int first = 1; first <= invoices; first += 500) {
        Package part;
        for (int id = first; id < first + 500; ++id) {
            part.add(Record(Poh1::table()).set(idColumn, id).set(Poh1::doklad, QString::number(26100000 + id)));
            // The row's id is 5 × id + row: invoice 1 has rows 6 to 10, invoice 2 has 11 to 15,
            // and none repeats.
            for (int row = 1; row <= 5; ++row)
                part.add(Record(Poh1r::table())
                             .set(idColumn, 5 * id + row)
                             .set(Poh1r::id_hlava, id)
                             .set(Poh1r::nazev, QString(80, QChar('a' + row))));
        }
        writer.add(part);
    }
    writer.finish();

    // The counting is done inside the measured action and only its outcome is returned, so holding
    // on to parts would show in the memory used.
    EXPECT_BOUNDED(48 * megabyte, 60, [&] {
        PackageReader package(office.company, transfer, folder.path());
        qsizetype documents = 0;
        qsizetype rows = 0;
        // A part without invoices marks the end. Each part replaces the one before it, while the
        // outline still has the keys of all 3000 invoices afterwards.
        for (Package part = package.next(); !part[Poh1::table()].empty(); part = package.next()) {
            documents += std::ssize(part[Poh1::table()]);
            rows += std::ssize(part[Poh1r::table()]);
        }
        return documents == invoices && rows == 5 * invoices && package.outline().keys.size() == invoices;
    });
}

TEST(TransferFiles, ATableOfAnotherRegisterUnderItsNameIsRefused)
{
    TestCompany office;
    const struct {
        Transfer written;
        Transfer read;
    } cases[] = {
        {transfers::fixedAssets(), transfers::codeList(Dmaj1::table())},
        {transfers::codeList(Ces1::table()), transfers::codeList(Ces2::table())},
    };
    for (const auto& [written, read] : cases) {
        const QTemporaryDir folder;
        const auto save = [&](const Transfer& transfer) {
            writePackage(office.company, transfer, exportPackage(office.company, transfer, transfer.table),
                         folder.path());
        };
        // First the right package, which must be read without an error; otherwise the refusal
        // below would prove nothing.
        save(read);
        EXPECT_EQ(errorOf([&] { readPackage(office.company, read, folder.path()); }), "");
        save(written);
        for (const char* extension : {".DBF", ".FPT"}) { // the other table and its memos, under this one's name
            const QString own = folder.filePath(read.table.name() + extension);
            // The file must go first, as QFile::rename doesn't overwrite an existing one and the
            // right table would stay in place.
            QFile::remove(own);
            QFile::rename(folder.filePath(written.table.name() + extension), own);
        }
        EXPECT_THAT(errorOf([&] { readPackage(office.company, read, folder.path()); }).toStdString(),
                    HasSubstr(packageFileName(read.table).toStdString() + " nepatří k této evidenci"))
            << read.table.name().toStdString();
    }
}

} // namespace
} // namespace kolt

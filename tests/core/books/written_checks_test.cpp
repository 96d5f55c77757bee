#include "bookkeeper.h"
#include "books/debt/document.h"
#include "books/document/document_records.h"
#include "books/money/amounts.h"
#include "books/money/rows.h"
#include "books/payments/older_foreign_runs.h"
#include "books/stock/issue_note.h"
#include "books/transfer/predecessor/run.h"
#include "books/vat/self_assessment.h"
#include "company/keys/invoicing.h"
#include "schema/cash.h"
#include "schema/foreign_invoices.h"
#include "schema/other_debts.h"
#include "schema/stock.h"
#include "schema/system.h"
#include "support/fingerprint.h"
#include "support/predecessor_files.h"

#include <QTemporaryDir>

namespace kolt {
namespace {

/// A save whose own steps leave the books broken, in one of the ways that its check must see.
struct Damage {
    const char* name;
    /// Done within the save's transaction, once the invoice is written and posted.
    std::function<void(Database&, const Record& invoice)> damage;
    const char* refusal;
};

Query invoiceOf(const Record& invoice)
{
    return Query(Poh1::table()).where(idColumn == invoice.id());
}

Id journalOf(Database& db, const Record& invoice)
{
    return db.value(Poh1::id_denik, invoiceOf(invoice)).integer();
}

const Damage damages[] = {
    {"a journal that does not balance",
     [](Database& db, const Record& invoice) {
         db.update(Uct2r::id_hlava == journalOf(db, invoice) && Uct2r::d == QString("343021"),
                   {{Uct2r::kcs, Decimal(1)}});
     },
     "řádky jeho zaúčtování nedávají částku dokladu v deníku"},
    {"a journal document a crown off the invoice, which its own lines make",
     [](Database& db, const Record& invoice) {
         db.update(Uct2::id == journalOf(db, invoice), {{Uct2::kcs, Uct2::kcs + 1}});
         db.update(Uct2r::id_hlava == journalOf(db, invoice) && Uct2r::d == QString("343021"),
                   {{Uct2r::kcs, Uct2r::kcs + 1}});
     },
     "jeho doklad v deníku nemá částku dokladu"},
    {"a paid amount that is not its payments",
     [](Database& db, const Record& invoice) {
         db.update(invoiceOf(invoice), {{Poh1::zaplkcs, Decimal(5)}});
     },
     "Zaplaceno Kč je 5,00, platby dávají 0,00"},
    {"VAT slots that do not make the total",
     [](Database& db, const Record& invoice) {
         db.update(invoiceOf(invoice), {{Poh1::dan22, Decimal(1)}});
     },
     "Částka Kč je 1\u00a0210,00, rozpis DPH dává 1\u00a0001,00"},
    {"a journal document of another document",
     [](Database& db, const Record& invoice) {
         db.update(Query(Poh1::table()).where(idColumn != invoice.id()), {{Poh1::id_denik, journalOf(db, invoice)}});
     },
     "jeho doklad v deníku patří i jinému dokladu"},
    {"a posting that names the journal document of another document",
     [](Database& db, const Record& invoice) {
         const Id others = db.value(Poh1::id_denik, Query(Poh1::table()).where(idColumn != invoice.id())).integer();
         db.update(invoiceOf(invoice), {{Poh1::id_denik, others}});
     },
     "jeho doklad v deníku patří i jinému dokladu"},
    {"a journal document that is gone",
     [](Database& db, const Record& invoice) { db.remove(Uct2::table(), journalOf(db, invoice)); },
     "jeho doklad v deníku chybí"},
    {"a posting that names no journal document",
     [](Database& db, const Record& invoice) {
         db.update(invoiceOf(invoice), {{Poh1::id_denik, Id(0)}});
     },
     "nemá doklad v deníku"},
};

/// Does the damage within the save's transaction once the new invoice is written and posted, before the statement that
/// follows: the save's own steps would have done it.
class DamageOnTheWay {
public:
    DamageOnTheWay(Database& db, const Damage& damage) : m_db(db), m_damage(damage), m_before(db.count(Poh1::table()))
    {
        m_db.beforeStatement = [this] { damageOnce(); };
    }
    DamageOnTheWay(const DamageOnTheWay&) = delete;
    ~DamageOnTheWay() { m_db.beforeStatement = {}; }

private:
    void damageOnce()
    {
        if (m_damaging || m_done || !m_db.inTransaction())
            return;
        m_damaging = true; // its own statements come here too
        if (m_db.count(Poh1::table()) > m_before) {
            const Record invoice = *m_db.first(Query(Poh1::table()).orderBy(idColumn, Direction::Descending));
            if (invoice[Poh1::id_denik] != 0 && m_db.count(Uct2r::id_hlava == invoice[Poh1::id_denik]) >= 2) {
                m_damage.damage(m_db, invoice);
                m_done = true;
            }
        }
        m_damaging = false;
    }

    Database& m_db;
    const Damage& m_damage;
    const qint64 m_before;
    bool m_damaging = false;
    bool m_done = false;
};

// A save whose steps would leave its document broken is refused, names the document, and leaves the books and the
// series as they were.
TEST(WrittenChecks, ASaveThatWouldLeaveItsDocumentBrokenIsRefused)
{
    for (const Damage& each : damages) {
        Bookkeeper books;
        Record first = books.newInvoice();
        books.saveInvoice(first, {books.invoiceRow(500)});
        Record invoice = books.newInvoice();

        QString refusal;
        {
            const DamageOnTheWay damaging(books.db, each);
            refusal = errorOf([&] { books.saveInvoice(invoice, {books.invoiceRow(1000)}); });
        }
        EXPECT_TRUE(refusal.startsWith("Doklad 26100002 (")) << each.name << ": " << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(each.refusal)) << each.name << ": " << refusal.toStdString();
        EXPECT_EQ(books.db.count(Poh1::table()), 1) << each.name;
        EXPECT_EQ(books.db.count(Uct2::table()), 1) << each.name;
        EXPECT_EQ(books.stored(first), first) << each.name;
        EXPECT_EQ(books.breaches(), "") << each.name;

        books.saveInvoice(invoice, {books.invoiceRow(1000)});
        EXPECT_EQ(invoice[Poh1::doklad], "26100002") << each.name;
    }
}

// The lines of a posting that the user has corrected are his, and the next save that keeps them does not judge them.
TEST(WrittenChecks, CorrectedLinesOfAKeptPostingPass)
{
    Bookkeeper books;
    Record invoice = books.newInvoice();
    books.saveInvoice(invoice, {books.invoiceRow(1000)});
    Records lines = journalLinesOf(books.company, invoice);
    lines.front().set(field::kcs, Decimal(900));
    replaceJournalLines(books.company, invoice, lines);
    EXPECT_EQ(books.saveInvoice(invoice, {books.invoiceRow(1000)}).outcome, PostingResult::Kept);
}

// The same check ends the save of a money document and of a receivable or payable.
TEST(WrittenChecks, EveryRoadChecksWhatItWrote)
{
    Bookkeeper books;
    Record receipt = books.newMoneyHeader(cashBook(), "PP");
    setPlainAmount(receipt, 1210, 1210);
    Records rows;
    // A register whose own step breaks what the save writes: its VAT, or what it pays.
    MoneyRegister damagingCash = cashBook();
    damagingCash.steps.numbered = [](MoneyDocument numbered, const MoneyWriting&) {
        numbered.header.set(Poklad::dan22, 1);
    };
    const MoneyWriting unchecked{};
    const QString refusal = errorOf([&] {
        writeMoneyDocument({books.company, damagingCash, receipt, rows}, SavedBy::run(), unchecked);
    });
    EXPECT_TRUE(refusal.contains("rozpis DPH dává 1\u00a0211,00")) << refusal.toStdString();
    EXPECT_EQ(books.db.count(Poklad::table()), 0);

    Record invoice = books.newInvoice();
    books.saveInvoice(invoice, {books.invoiceRow(1000)});
    PayingDocument payment = books.newPayment();
    payment.rows = {books.rowPaying(invoice, 100)};
    MoneyRegister overpaying = generalDocuments();
    overpaying.steps.paid = [](MoneyDocument paying) {
        const Id paid = paying.rows.front()[field::id_evid];
        paying.company.db.update(Query(Poh1::table()).where(idColumn == paid), {{Poh1::zaplkcs, Decimal(5)}});
    };
    payment.head.set(field::kcs, 100);
    const QString paid = errorOf([&] {
        writeMoneyDocument({books.company, overpaying, payment.head, payment.rows}, SavedBy::run(), unchecked);
    });
    EXPECT_TRUE(paid.contains("u spárovaného dokladu")) << paid.toStdString();
    EXPECT_EQ(books.stored(invoice)[Poh1::zaplkcs], 0);

    Record debt(Poh2::table());
    debt.set(Poh2::druh, "OV").set(Poh2::doklad, "OV1").set(Poh2::foruhr, "Převodem").set(Poh2::ico, "25063677");
    for (const auto& date : {Poh2::datum, Poh2::pripad, Poh2::splatnost})
        debt.set(date, books.company.workingDate());
    debt.set(Poh2::kcs, 100).set(Poh2::zaplkcs, 40);
    filePartner(books.db, "25063677");
    Records payments;
    const PayableRegister& receivables = *payableRegisterOf(Poh2::table());
    EXPECT_TRUE(errorOf([&] {
                    writeDebtDocument({books.company, receivables, debt, payments}, SavedBy::run());
                }).contains("platby dávají 0,00"));
    EXPECT_EQ(books.db.count(Poh2::table()), 0);
    EXPECT_EQ(books.breaches(), "");
}

/// Spoils, within a road's transaction, the first row of `rows` that the road writes: adds a crown to its `amount`
/// as soon as the row is there, before the road's check reads it back.
class SpoiledRow {
public:
    SpoiledRow(Database& db, const Table& rows, const Column<Decimal>& amount)
        : m_db(db), m_rows(rows), m_amount(amount), m_before(db.count(Query(rows)))
    {
        m_db.beforeStatement = [this] { spoil(); };
    }
    SpoiledRow(const SpoiledRow&) = delete;
    ~SpoiledRow() { m_db.beforeStatement = {}; }

    bool spoiled() const { return m_spoiled; }

private:
    void spoil()
    {
        if (m_spoiling || m_spoiled || !m_db.inTransaction())
            return;
        m_spoiling = true; // its own statements come here too
        if (m_db.count(Query(m_rows)) > m_before) {
            const Record row = *m_db.first(Query(m_rows).orderBy(idColumn, Direction::Descending));
            m_db.update(Query(m_rows).where(idColumn == row.id()), {{m_amount, row[m_amount] + 1}});
            m_spoiled = true;
        }
        m_spoiling = false;
    }

    Database& m_db;
    const Table& m_rows;
    Column<Decimal> m_amount;
    int m_before;
    bool m_spoiling = false;
    bool m_spoiled = false;
};

/// A purchase in cash on which the buyer owes the VAT, stored, waiting for its self-assessment.
Id cashPurchaseToAssess(Bookkeeper& books)
{
    Record header = books.newMoneyHeader(cashBook(), "PV", "V").set(Poklad::dph, true).set(Poklad::narok, "0");
    header.set(Poklad::dic, "DE123456789").set(Poklad::zaklad22, 1000).set(Poklad::zaklad22c, 1000);
    header.set(Poklad::kcs, 1000).set(Poklad::castka, 1000);
    Records rows;
    const MoneyDocument document{books.company, cashBook(), header, rows};
    bringInStep(document);
    writeMoneyDocument(document, SavedBy::run());
    return header.id();
}

/// A stored invoice of ten screws that its save left for the user to issue from stock.
Id invoiceOfGoodsToIssue(Bookkeeper& books)
{
    Record card(Sklkarta::table());
    card.set(Sklkarta::sklad, "1").set(Sklkarta::typ, TypKarty::Zbozi).set(Sklkarta::oznaceni, "SROUB");
    books.db.insert(card.set(Sklkarta::stavpj, 100).set(Sklkarta::cenapj0, 4));
    Record invoice = books.newInvoice("25063677").set(Poh1::typfa, TypFa::Skladova).set(Poh1::sklad, "1");
    Record row = books.invoiceRow(100).set(Poh1r::typ, TypKarty::Zbozi).set(Poh1r::material, "SROUB");
    row.set(Poh1r::sklad, "1").set(Poh1r::idkarta, card.id()).set(Poh1r::pocet, 10).set(Poh1r::cena, 10);
    books.saveInvoice(invoice, {row});
    return invoice.id();
}

/// An older foreign issued invoice of a hundred euros, and a receipt of foreign cash of its symbol that pays it whole.
void olderInvoiceAndItsCash(Bookkeeper& books)
{
    books.db.insert(Record(Poh1_z::table())
                        .set(Poh1_z::doklad, "FA-1")
                        .set(Poh1_z::variabil, "500")
                        .set(Poh1_z::mena, "EUR")
                        .set(Poh1_z::kurz, 25)
                        .set(Poh1_z::castka, 100)
                        .set(Poh1_z::kcs, 2500));
    Record cash = books.newMoneyHeader(foreignCashBook(), "VP").set(Poklad_z::ex, "OS").set(Poklad_z::mena, "EUR");
    cash.set(Poklad_z::kurz, 25).set(Poklad_z::castka, 100).set(Poklad_z::kcs, 2500).set(Poklad_z::variabil, "500");
    Records rows;
    const MoneyDocument document{books.company, foreignCashBook(), cash, rows};
    bringInStep(document);
    writeMoneyDocument(document, SavedBy::run());
}

/// The folder of a predecessor company of three invoices, each paid by half and posted.
QString predecessorFolder()
{
    static const QTemporaryDir folder;
    writePredecessorCompany(folder.path(), {.invoices = 3, .rowsEach = 2, .partners = 2, .journalLines = 10});
    return folder.path();
}

/// The same company with an invoice of the older foreign register, a hundred euros of which forty are paid, which
/// stays in that register as the current layout keeps it.
QString predecessorFolderWithForeignInvoice()
{
    static const QTemporaryDir folder;
    static const bool written = [] {
        writePredecessorCompany(folder.path(), {.invoices = 1});
        writePredecessorTable(folder.path() + "/DATA/POH1_Z.DBF", "Poh1_z",
                              {{"Doklad", "Datum", "Mena", "Kurz", "Castka", "Kcs", "ZaplCastka", "ZaplKcs", "ex"},
                               {{"FZ-1", "15.11.2025", "EUR", "25", "100", "2500", "40", "1000", "OS"}}});
        return true;
    }();
    return written ? folder.path() : QString();
}

/// The take-over of such a company, as its wizard runs it.
QString takeOverThePredecessor(Bookkeeper& books, const QString& folder = predecessorFolder())
{
    using namespace predecessor;
    const TakeOverRequest request{.importer = findImporter(Product::Pelmar, 924),
                                  .dataFolder = folder + "/DATA",
                                  .mapSettings = [](Company&) { return HandedOn(); }};
    return errorOf([&] { takeOver(books.company, request); });
}

/// A road of the books that writes a document, its posting or its payments, and ends with the written check of them.
struct Road {
    const char* name;
    /// What the road takes, stored before it sets out; gives the document that it works on, if it needs one.
    std::function<Id(Bookkeeper&)> prepare;
    /// The road; gives what it refused, thrown or told.
    std::function<QString(Bookkeeper&, Id)> travel;
    /// The rows that it writes, one of which is spoiled on the way.
    const Table& spoiled;
    Column<Decimal> amount;
    const char* refusal;
};

const char* const unbalanced = "řádky jeho zaúčtování nedávají částku dokladu v deníku";

const Road roads[] = {
    {"an invoice's save",
     [](Bookkeeper& books) -> Id {
         filePartner(books.db, books.newInvoice()[Poh1::icoodb]); // its customer
         return 0;
     },
     [](Bookkeeper& books, Id) {
         Record invoice = books.newInvoice();
         return errorOf([&] { books.saveInvoice(invoice, {books.invoiceRow(1000)}); });
     },
     Uct2r::table(), Uct2r::kcs, unbalanced},
    {"a money document's save",
     [](Bookkeeper& books) -> Id {
         books.newPayment(); // its kind
         return 0;
     },
     [](Bookkeeper& books, Id) {
         PayingDocument entry = books.newPayment();
         entry.rows = {Record(Uct5r::table()).set(Uct5r::kcs, 100)};
         entry.head.set(Uct5::kcs, 100);
         return errorOf([&] {
             writeMoneyDocument({books.company, generalDocuments(), entry.head, entry.rows}, SavedBy::run());
         });
     },
     Uct2r::table(), Uct2r::kcs, unbalanced},
    {"the self-assessment of VAT", cashPurchaseToAssess,
     [](Bookkeeper& books, Id cash) {
         const Record stored = books.db.get(Poklad::table(), cash);
         return errorOf([&] {
             writeSelfAssessment(books.company, cash, proposedSelfAssessment(books.company, stored),
                                 preferredAnswers());
         });
     },
     Uct2r::table(), Uct2r::kcs, unbalanced},
    {"the stock issue of a stored invoice", invoiceOfGoodsToIssue,
     [](Bookkeeper& books, Id invoice) {
         Locks locks(books.db);
         return errorOf([&] {
             EXPECT_EQ(writeStoredIssue(books.company, issuedInvoiceProfile(), invoice, locks, ignoredNotices()),
                       StoredIssue::Issued);
         });
     },
     Uct2r::table(), Uct2r::kcs, unbalanced},
    {"the take-over from the predecessor", [](Bookkeeper&) -> Id { return 0; },
     [](Bookkeeper& books, Id) { return takeOverThePredecessor(books); }, Poh1p::table(), Poh1p::zaplkcs,
     "platby dávají"},
    {"the take-over of an older foreign register", [](Bookkeeper&) -> Id { return 0; },
     [](Bookkeeper& books, Id) { return takeOverThePredecessor(books, predecessorFolderWithForeignInvoice()); },
     Poh1p_z::table(), Poh1p_z::zaplkcs, "Zaplaceno Kč je 1\u00a0000,00, platby dávají 1\u00a0001,00"},
    {"the older foreign customers' run",
     [](Bookkeeper& books) -> Id {
         olderInvoiceAndItsCash(books);
         return 0;
     },
     [](Bookkeeper& books, Id) {
         const BatchSummary summary = runOlderForeignMatching(books.company, olderForeignCustomers());
         EXPECT_EQ(summary.stored + std::ssize(summary.refused), 1);
         return summary.refused.empty() ? QString() : summary.refused.front().reason;
     },
     Poh1p_z::table(), Poh1p_z::zaplkcs, "Zaplaceno Kč je 2\u00a0500,00, platby dávají 2\u00a0501,00"},
};

// Every road that writes a posting or payments reads back what it wrote before its commit: one whose row is spoiled on
// the way is refused, naming its document, and leaves the books as they were; the same road unspoiled goes through.
TEST(WrittenChecks, EveryRoadRefusesWhatWasSpoiledOnTheWay)
{
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Bookkeeper books;
        const Id document = road.prepare(books);
        const Fingerprint before = fingerprint(books.db);
        QString refusal;
        {
            const SpoiledRow spoiled(books.db, road.spoiled, road.amount);
            refusal = road.travel(books, document);
            EXPECT_TRUE(spoiled.spoiled());
        }
        EXPECT_TRUE(refusal.contains("nebyl uložen, protože by v knihách nebyl celý")) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(road.refusal)) << refusal.toStdString();
        EXPECT_EQ(changedTables(before, fingerprint(books.db)), QStringList());

        EXPECT_EQ(road.travel(books, document), "");
        EXPECT_NE(changedTables(before, fingerprint(books.db)), QStringList());
        EXPECT_EQ(books.breaches(), "");
    }
}

} // namespace
} // namespace kolt

namespace kolt {
namespace {

// An import of a file ends by finding the record of the file for the document that it wrote: without it, the file
// would be imported again, or lost, and the import is refused naming the document.
TEST(WrittenChecks, ADocumentFromAFileWithoutTheRecordOfItsFileIsRefused)
{
    Bookkeeper books;
    Record invoice = books.newInvoice();
    books.saveInvoice(invoice, {books.invoiceRow(1000)});
    const FileRecord file{"FA1.ISDOC", QString(64, 'a'), QString(32, 'b')};
    const auto check = [&] { requireRecordedFile(books.company, Poh1::table(), invoice.id(), file); };
    EXPECT_TRUE(errorOf(check).contains("nemá záznam souboru FA1.ISDOC")) << errorOf(check).toStdString();

    Record record(Impsoub::table());
    record.set(Impsoub::tabulka, "poh1").set(Impsoub::otisk, file.fingerprint).set(Impsoub::soubor, file.name);
    record.set(Impsoub::id_hlava, invoice.id()).set(Impsoub::poradi, 1).set(Impsoub::otisk_pol, file.item);
    books.db.insert(record);
    EXPECT_EQ(errorOf(check), "");
}

} // namespace
} // namespace kolt

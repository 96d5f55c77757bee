#include "bookkeeper.h"
#include "books/debt/document.h"
#include "books/money/amounts.h"
#include "schema/cash.h"
#include "schema/other_debts.h"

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
        const InvoiceSaving damaging{.written = [&](const Record& written) { each.damage(books.db, written); }};

        const QString refusal = errorOf([&] { books.saveInvoice(invoice, {books.invoiceRow(1000)}, damaging); });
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
        writeMoneyDocument({books.company, damagingCash, receipt, rows}, unchecked);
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
        writeMoneyDocument({books.company, overpaying, payment.head, payment.rows}, unchecked);
    });
    EXPECT_TRUE(paid.contains("u spárovaného dokladu")) << paid.toStdString();
    EXPECT_EQ(books.stored(invoice)[Poh1::zaplkcs], 0);

    Record debt(Poh2::table());
    debt.set(Poh2::druh, "OV").set(Poh2::datum, books.company.workingDate()).set(Poh2::kcs, 100);
    debt.set(Poh2::zaplkcs, 40);
    Records payments;
    const PayableRegister& receivables = *payableRegisterOf(Poh2::table());
    EXPECT_TRUE(errorOf([&] {
                    writeDebtDocument({books.company, receivables, debt, payments});
                }).contains("platby dávají 0,00"));
    EXPECT_EQ(books.db.count(Poh2::table()), 0);
    EXPECT_EQ(books.breaches(), "");
}

} // namespace
} // namespace kolt

/*
 * Saves, changes and deletes payments against stored documents, then checks what that leaves in
 * the database: the paid and remaining sums, the date of payment, the partner's credit and the
 * search for unpaid documents. The fixture stores a partner and an invoice of 1210 (1000 and 21 %
 * tax), and pay() hands rows to the one payment document that the fixture keeps. When a test body
 * ends, TearDown asks breaches() whether the books still agree, so a test has to leave them
 * consistent.
 */
#include "bookkeeper.h"
#include "books/payments/credit.h"
#include "books/payments/payments.h"
#include "company/keys/receivables.h"
#include "schema/bank.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "store/locks.h"

namespace kolt {
namespace {

struct Payments : testing::Test, Bookkeeper {
    Payments()
    {
        // The partner goes in before the invoice, because saving the invoice takes its 1210 from
        // the credit: 5000 becomes 3790.
        db.insert(partner.set(Cisico::ico, "1").set(Cisico::kredityp, 5000));
        saveInvoice(invoice.set(Poh1::variabil, "77"), {invoiceRow(1000)});
    }

    void TearDown() override { EXPECT_EQ(breaches(), ""); }

    // Replaces the rows of the same payment document, so a second call in a test changes the first
    // payment instead of adding another beside it.
    void pay(Records rows)
    {
        payment.rows = std::move(rows);
        savePayment(payment);
    }

    Record partner{Cisico::table()};
    Record invoice = newInvoice("1");
    PayingDocument payment = newPayment();
};

TEST_F(Payments, MoveTheDocumentAndTheCreditAndAreTakenBackWhole)
{
    pay({rowPaying(invoice, 1000)});
    EXPECT_EQ(stored(invoice)[Poh1::zbyvac], 210);
    EXPECT_EQ(stored(invoice)[Poh1::dplatby], company.workingDate());
    EXPECT_EQ(stored(partner)[Cisico::kredityp], 4790);
    EXPECT_EQ(findUnpaidBySymbol(company, "77", MoneyDirection::In).at(0).zaplatit, 210);
    EXPECT_TRUE(findUnpaidBySymbol(company, "77", MoneyDirection::Out).empty());

    // With the setting at 1, payments of 1209 settle the 1210. The row that completes them is
    // marked, and the credit returns to the full 5000, not to 4999.
    company.oFConfig.set(nVrkZaplDo, 1);
    pay({rowPaying(invoice, 1000), rowPaying(invoice, 209)});
    EXPECT_TRUE(stored(invoice)[Poh1::zaplaceno]);
    EXPECT_TRUE(stored(payment.rows[1])[Uct5r::evidjezap]);
    EXPECT_EQ(stored(partner)[Cisico::kredityp], 5000);
    EXPECT_TRUE(findUnpaidBySymbol(company, "77", MoneyDirection::In).empty());

    deletePayment(payment);
    EXPECT_EQ(stored(invoice), invoice);
    EXPECT_EQ(stored(partner)[Cisico::kredityp], 3790);
}

TEST_F(Payments, LeaveAPaidDocumentAsItWasWhenSavedAgain)
{
    pay({rowPaying(invoice, 1210)});
    // Set straight in the table between the two saves, so a second save that undid and rebuilt the
    // document's state without regard to this column would show.
    db.update(Poh1::id == invoice.id(), {{Poh1::odeslano, true}});
    const Record paid = stored(invoice);
    savePayment(payment);
    EXPECT_EQ(stored(invoice), paid);
}

TEST_F(Payments, ReachEachOfTheNineRegisters)
{
    for (const PayableRegister& payable : payableRegisters()) {
        SCOPED_TRACE(payable.name.toStdString());
        Record document = Record(payable.documents).set(field::variabil, "5");
        setIfKept(document, field::kcs, -100);
        db.insert(document);
        // A recurring document is not closed by its payment, so one from an earlier turn may still
        // answer to the symbol "5"; the new document is looked for at the end.
        EXPECT_EQ(findUnpaidBySymbol(company, "5", payable.pv).back().sparevid, payable.sparevid);

        payment = newPayment(codeOf(payable.pv));
        pay({rowPaying(document, -100)});
        EXPECT_EQ(stored(document)[field::zaplkcs], -100);
        EXPECT_EQ(stored(document)[field::zaplaceno], !payable.isRecurring());
    }
}

TEST_F(Payments, InAForeignCurrencyCarryTheAmountOfThePaidDocument)
{
    const Record inEuros = Record(invoice).set(Poh1::mena, "EUR").set(Poh1::kurz, 25);
    // Computes a payment without storing it. The rate of the statement (24) differs from that of
    // the invoice (25), and 99 from 100 and 96, so the result tells which source was used.
    const auto paid = [&](const char* mena, const Decimal& amount, const char* pmena) {
        const Record head = Record(Banka::table()).set(Banka::mena, mena).set(Banka::kurz, 24);
        Record row = rowPaying(inEuros, 2400, Bankar::table()).set(Bankar::castka, amount);
        const Record written =
            paymentFor(company, head, row.set(Bankar::pmena, pmena).set(Bankar::pcastka, 99), inEuros);
        return written[Poh1p::zaplcastka].toString() + " at " + written[Poh1p::zaplkurz].toString();
    };
    // An account in the invoice's currency gives its own amount and rate. From a CZK account the
    // row's pcastka counts if pmena is filled; otherwise the amount is converted at the invoice's
    // rate, 2400 / 25 = 96.
    EXPECT_EQ(paid("EUR", 100, "EUR"), "100 at 24");
    EXPECT_EQ(paid("CZK", 2400, "EUR"), "99 at 25");
    EXPECT_EQ(paid("CZK", 2400, ""), "96 at 25");
}

TEST_F(Payments, TickAndUntickOneInstalment)
{
    Record card(Poh4::table());
    db.insert(card);
    for (const bool paid : {true, false, false})
        db.insert(Record(Poh4s::table()).set(Poh4s::id_hlava, card.id()).set(Poh4s::zaplaceno, paid));
    const Record row = rowPaying(card, 100);
    payment.head.copy(row, {field::sparovano, field::sparevid, field::id_evid});
    pay({row});
    // Saving again must not tick a further instalment: one was paid beforehand and this payment
    // adds one, so the count stays 2 of 3.
    savePayment(payment);
    EXPECT_EQ(stored(card)[Poh4::zaplsplat], 2);
    deletePayment(payment);
    EXPECT_EQ(stored(card)[Poh4::zaplsplat], 1);
    EXPECT_TRUE(db.rowsOf(Poh4s::table(), card.id()).front()[Poh4s::zaplaceno]);
}

TEST_F(Payments, AreRefusedWhenTheDocumentIsGoneOrHeldElsewhere)
{
    payment.rows = {rowPaying(invoice, 10)};
    const auto other = anotherWorkstation();
    // The partner is locked along with the document, since a payment moves the credit as well;
    // either one held elsewhere is enough to refuse it.
    for (const Record* held : {&invoice, &partner}) {
        Locks theirs(other->db);
        Locks mine(db);
        ASSERT_TRUE(theirs.tryRecord(held->table(), held->id()));
        EXPECT_TRUE(errorOf([&] { lockPairings(company, mine, payment); }).contains("Zkuste to znovu"));
    }

    const Record gone = Record(invoice).set(Poh1::id, 999);
    // The first row could be paid, but the second fails, and the whole payment must leave no trace
    // on the invoice.
    EXPECT_TRUE(errorOf([&] { pay({rowPaying(invoice, 10), rowPaying(gone, 10)}); }).contains("už neexistuje"));
    EXPECT_EQ(stored(invoice), invoice);
}

TEST_F(Payments, DateTheDocumentByItsLastPaymentWhicheverCameFirst)
{
    // A payment typed by hand before the money's day, and one after it.
    for (const int days : {-10, 10}) {
        SCOPED_TRACE(days);
        const Date typed = company.workingDate() + days;
        Records byHand{Record(Poh1p::table()).set(Poh1p::zaplkcs, 10).set(Poh1p::zapldatum, typed)};
        // The rows now stored are the state before the edit, so in the second turn the payment
        // typed in the first is replaced and the sum is again 10, then 110 with the money.
        writeEditedPayments(company, invoice, db.rowsOf(Poh1p::table(), invoice.id()), byHand);
        PayingDocument money = newPayment();
        money.rows = {rowPaying(invoice, 100)};
        savePayment(money);
        EXPECT_EQ(stored(invoice)[Poh1::dplatby], std::max(typed, company.workingDate()));
        EXPECT_EQ(stored(invoice)[Poh1::zaplkcs], 110);
        deletePayment(money);
        EXPECT_EQ(stored(invoice)[Poh1::dplatby], typed);
        EXPECT_EQ(stored(invoice)[Poh1::zaplkcs], 10);
    }
}

TEST_F(Payments, TypedByHandStandBesideThoseThatOnlyTheirDocumentMayChange)
{
    pay({rowPaying(invoice, 1000)});
    const Records before = db.rowsOf(Poh1p::table(), invoice.id());
    Records after = before;
    after.push_back(Record(Poh1p::table()).set(Poh1p::zaplkcs, 210).set(Poh1p::zapldatum, Date(2026, 4, 1)));
    writeEditedPayments(company, invoice, before, after);
    EXPECT_EQ(stored(invoice)[Poh1::zbyva], 0);
    EXPECT_EQ(invoice[Poh1::dplatby], Date(2026, 4, 1));
    std::vector<Message> told;
    // A payment written by a payment document is refused with a message; the one typed by hand
    // passes silently, hence one message after both calls.
    EXPECT_TRUE(AppKody::NelzeSmazatPlatbu(company, after[0], collectedInto(told)));
    EXPECT_FALSE(AppKody::NelzeSmazatPlatbu(company, after[1], collectedInto(told)));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].text.startsWith("Tuto platbu zapsal doklad"));
}

} // namespace
} // namespace kolt

/*
 * Tests the path of a payment order from an unpaid document to a bank file. An OrderSource tells
 * which documents can be ordered and how much is left on them; writePaymentOrders turns the chosen
 * ones into Banprik records and marks the documents sent; ordersToSend filters those records;
 * aboFile and pain001File write them in the domestic and the credit transfer format. Record locks
 * guard the steps against a second workstation. The files are read back by readers kept here, so
 * that a writer's mistake is not repeated in its check. The last tests cover splitJournalLine,
 * which needs no database.
 */
#include "base/bank_account.h"
#include "books/fields.h"
#include "books/payments/home_banking.h"
#include "books/payments/payment_orders.h"
#include "books/posting/line_split.h"
#include "company/keys/receivables.h"
#include "platform/code_pages.h"
#include "platform/files.h"
#include "schema/advances.h"
#include "schema/bank.h"
#include "schema/invoices.h"
#include "schema/ledger.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "schema/payment_orders.h"
#include "store/locks.h"
#include "support/failing_statements.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QDir>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <random>
#include <thread>

namespace kolt {
namespace {

// Gives each test a company with an own crown account and one partner, whose ico the received
// invoices carry. The partner has no bank account at first; a test that needs one sets it.
struct PaymentOrders : testing::Test, TestCompany {
    PaymentOrders()
    {
        // The query has no condition, so it changes whatever own accounts the test company already
        // has. Later tests find the account as number 1.
        db.update(Query(Banucty::table()),
                  {{Banucty::ucet, QString("2501129872/2010")}, {Banucty::mena, QString("CZK")}});
        db.insert(Record(Cisico::table()).set(Cisico::ico, "25063677").set(Cisico::nazev, "Alfa s.r.o."));
    }

    // The amount goes into both castka and kcs, as suits a crown invoice; a test that needs
    // another currency, an IBAN or an amount with a fraction updates the record afterwards. The
    // payee's account is filled in because an invoice without one can stop a whole run.
    Id receivedInvoice(const QString& number, int castka, int paid = 0, int retention = 0)
    {
        Record invoice(Zav1::table());
        invoice.set(Zav1::doklad, number).set(Zav1::variabil, number).set(Zav1::icodod, "25063677");
        invoice.set(Zav1::nazdod, "Alfa s.r.o.").set(Zav1::mena, "CZK").set(Zav1::castka, castka);
        invoice.set(Zav1::kcs, castka).set(Zav1::zaplcastka, paid).set(Zav1::pozasc, retention);
        invoice.set(Zav1::ucet, "19-2000145399/0800").set(Zav1::splatnost, Date(2026, 3, 24));
        return db.insert(invoice);
    }

    // Runs the source's condition in the database, as a selection would, and returns the document
    // numbers. Comparing numbers shows at once which document was wrongly offered or missed.
    QStringList candidates(const OrderSource& source)
    {
        QStringList numbers;
        for (const Record& document : db.select(Query(source.documents).where(orderCandidates(company, source))))
            numbers << document[field::doklad];
        return numbers;
    }

    const OrderSource& home = *orderSourceOf("zav1_uhr");
    const OrderSource& abroad = *orderSourceOf("zav1_uhz");
};

// Retention held back leaves a received invoice out until more than it remains; a credit note is never paid.
TEST_F(PaymentOrders, OffersReceivedInvoicesWithMoreLeftThanTheRetention)
{
    // The whole 1000 is held back, so nothing is left to order. The next invoice holds back 999.99
    // of 1000 and is offered for the remaining 0.01, which pins the limit: equal is out, one
    // heller more is in.
    receivedInvoice("HELD", 1000, 0, 1000);
    const Id almost = receivedInvoice("ALMOST", 1000, 0, 0);
    db.update(Query(Zav1::table()).where(idColumn == almost), {{Zav1::pozasc, Decimal::parse(u"999.99").value()}});
    receivedInvoice("CREDIT", -500);
    receivedInvoice("PAID", 1000, 1000);
    EXPECT_EQ(candidates(home), QStringList{"ALMOST"});
    EXPECT_EQ(amountToPay(home, db.get(Zav1::table(), almost)), Decimal::parse(u"0.01").value());
}

// A document is paid at home or abroad by its IBAN, and by its currency unless the IBAN alone decides.
TEST_F(PaymentOrders, TellsHomeFromAbroadByTheIbanAndTheCurrency)
{
    // The first two rows differ only in the setting: euros without an IBAN stay at home when the
    // IBAN alone decides and go abroad otherwise. The small letters of the fourth row show that
    // the country is recognised in either case, and the last row that a mere beginning of an IBAN
    // is enough to tell it.
    const struct {
        const char* mena;
        const char* iban;
        bool byIban;
        bool abroad;
    } cases[] = {{"EUR", "", true, false},
                 {"EUR", "", false, true},
                 {"CZK", "SK3112000000198742637541", false, true},
                 {"CZK", "cz6508000000192000145399", false, false},
                 {"CZK", "SK31", true, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(each.mena, each.iban).arg(each.byIban).toStdString());
        // The invoice of the previous round has to go, since the sizes below count all candidates.
        // In each round the one document must be offered by exactly one of the two sources.
        db.remove(Query(Zav1::table()));
        const Id id = receivedInvoice("ONE", 100);
        db.update(Query(Zav1::table()).where(idColumn == id),
                  {{Zav1::mena, QString(each.mena)}, {Zav1::iban, QString(each.iban)}});
        company.oFConfig.set(lVrkPrikPodleIBAN, each.byIban);
        EXPECT_EQ(candidates(home).size(), each.abroad ? 0 : 1);
        EXPECT_EQ(candidates(abroad).size(), each.abroad ? 1 : 0);
    }
}

// An overpayment is refunded only beyond the tolerance; the refund is what was paid too much.
TEST_F(PaymentOrders, RefundsWhatWasOverpaidBeyondTheTolerance)
{
    const OrderSource& refunds = *orderSourceOf("poh2_uhr");
    // With a tolerance of 1, an overpayment of 1 or of 0.5 is left alone and one of 2 is refunded.
    // The amount is then the full 2, not 2 less the tolerance.
    company.oFConfig.set(nVrkZaplDo, 1);
    for (const auto& [number, paid] : {std::pair{"EXACT", "1001"}, {"HALF", "1000.5"}, {"OVER", "1002"}})
        db.insert(Record(Poh2::table())
                      .set(Poh2::doklad, number)
                      .set(Poh2::kcs, 1000)
                      .set(Poh2::zaplkcs, *Decimal::parse(QString(paid)))
                      .set(Poh2::foruhr, "Převodní příkaz"));
    EXPECT_EQ(candidates(refunds), QStringList{"OVER"});
    EXPECT_EQ(amountToPay(refunds, *db.first(Poh2::doklad == "OVER")), 2);
}

// One file of orders is one whole of what can be ordered: a document that cannot be is left out and named, with its
// reason and as it was, and the others are written and marked sent together.
TEST_F(PaymentOrders, LeavesOutAndNamesADocumentThatCannotBeOrdered)
{
    // Each case changes the second document after it was chosen and before the orders are written,
    // which is what another user could do while a list is open.
    const struct {
        const char* what;
        std::function<void(TestCompany&, Id)> spoil;
        const char* reason;
    } cases[] = {
        {"sent meanwhile",
         [](TestCompany& t, Id id) {
             t.db.update(Query(Zav1::table()).where(idColumn == id), {{Zav1::odeslano, true}});
         },
         "Doklad TWO byl mezitím"},
        {"paid meanwhile",
         [](TestCompany& t, Id id) {
             t.db.update(Query(Zav1::table()).where(idColumn == id), {{Zav1::zaplaceno, true}});
         },
         "Doklad TWO byl mezitím"},
        {"deleted meanwhile", [](TestCompany& t, Id id) { t.db.remove(Query(Zav1::table()).where(idColumn == id)); },
         "byl mezitím uhrazen, vymazán"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        db.remove(Query(Zav1::table()));
        db.remove(Query(Banprik::table()));
        const Id one = receivedInvoice("ONE", 100);
        const Id two = receivedInvoice("TWO", 200);
        const Id three = receivedInvoice("THREE", 300);
        each.spoil(*this, two);
        // The document is looked up with find because one case deletes it. An empty result before
        // and after then compares equal, so the same check covers a deleted document and a changed
        // one.
        const auto before = db.find(Zav1::table(), two);
        // Each choice carries the id, the amount to pay and the name to report. The name comes
        // from the caller, so even a deleted document can be named in the summary.
        const WrittenOrders written =
            writePaymentOrders(company, home, {{one, 100, "ONE"}, {two, 200, "TWO"}, {three, 300, "THREE"}}, {});
        ASSERT_EQ(written.orders.size(), 2u);
        EXPECT_EQ(written.summary.stored, 2);
        ASSERT_EQ(written.summary.refused.size(), 1u);
        EXPECT_TRUE(written.summary.refused[0].name.contains("TWO"));
        EXPECT_TRUE(written.summary.refused[0].reason.contains(each.reason))
            << written.summary.refused[0].reason.toStdString();
        QStringList ordered;
        for (const Record& order : db.select(Query(Banprik::table()).orderBy(idColumn)))
            ordered << order[Banprik::doklad];
        EXPECT_EQ(ordered, QStringList({"ONE", "THREE"}));
        EXPECT_TRUE(db.get(Zav1::table(), one)[Zav1::odeslano]);
        // The ordered amount is noted on the document next to the sent mark, so that the document
        // and its order tell the same sum.
        EXPECT_EQ(db.get(Zav1::table(), three)[Zav1::uhradcast], 300);
        EXPECT_EQ(db.find(Zav1::table(), two), before);
    }
}

// Whichever statement of a file fails, the orders that it tells of are those that are there: one whose document was
// refused at its last statement, the release of its savepoint, is not among them.
TEST_F(PaymentOrders, TellsOnlyTheOrdersThatItWrote)
{
    const Id one = receivedInvoice("ONE", 100);
    const Id two = receivedInvoice("TWO", 200);
    WrittenOrders written;
    // The result is emptied first, because a write that throws assigns nothing. Without this,
    // check would compare the orders of the previous attempt with a database that no longer holds
    // them.
    const auto write = [&] {
        written = {};
        written = writePaymentOrders(company, home, {{one, 100, "ONE"}, {two, 200, "TWO"}}, {});
    };
    // Compares three accounts of one write: the ids returned, the orders in the table and the
    // number of documents marked sent. It then deletes the orders and clears the marks, so that
    // the next attempt starts from the same state.
    const auto check = [&] {
        Ids told = written.orders;
        std::ranges::sort(told);
        EXPECT_EQ(told, db.ids(Query(Banprik::table()).orderBy(idColumn)));
        EXPECT_EQ(written.summary.stored, std::ssize(told));
        EXPECT_EQ(db.count(Zav1::odeslano == true), std::ssize(told));
        db.remove(Query(Banprik::table()));
        db.update(Query(Zav1::table()), {{Zav1::odeslano, false}, {Zav1::uhradit, false}});
    };
    const int failed = failEachStatement(db, write, check, {.counts = inTransactionOf(db), .goesOn = true});
    // Guards against an empty test: if hardly any statement had been made to fail, the checks
    // above would prove little.
    EXPECT_GT(failed, 4);
    // The final write, in which nothing failed, is still in the database here, so it is checked
    // once more and must hold both orders.
    check();
    EXPECT_EQ(written.orders.size(), 2u);
}

// A file waits for the payee's account of each document: the user leaves it out, or the partner's own account serves.
TEST_F(PaymentOrders, RefusesTheRunWhileADocumentLacksThePayeesAccountOrNamesAWrongOne)
{
    const Id good = receivedInvoice("GOOD", 100);
    const Id bare = receivedInvoice("BARE", 200);
    db.update(Query(Zav1::table()).where(idColumn == bare), {{Zav1::ucet, QString()}});
    // Unlike a document changed meanwhile, one without an account is not just left out: the call
    // throws and the run writes nothing. The partner has no account to fall back on here, and the
    // good document must stay unsent as well.
    EXPECT_TRUE(errorOf([&] {
                    writePaymentOrders(company, home, {{good, 100}, {bare, 200}}, {});
                }).contains("Doklad BARE nemá uveden bankovní účet příjemce"));
    EXPECT_EQ(db.count(Query(Banprik::table())), 0);
    EXPECT_FALSE(db.get(Zav1::table(), good)[Zav1::odeslano]);

    // Nor is one written to an account that its split would cut into another's.
    db.update(Query(Zav1::table()).where(idColumn == bare), {{Zav1::ucet, QString("19-2000145399/08001")}});
    // The bank code has five digits. Cut to the usual four it would read 0800, a different and
    // valid account, so the text is refused as it stands.
    EXPECT_EQ(errorOf([&] {
                  writePaymentOrders(company, home, {{good, 100}, {bare, 200}}, {});
              }),
              "Doklad BARE: Účet 19-2000145399/08001 nemá tvar českého čísla účtu: předčíslí nejvýše šest číslic, "
              "číslo nejvýše deset číslic a kód banky čtyři číslice. Příkaz k úhradě nelze vytvořit.");
    EXPECT_EQ(db.count(Query(Banprik::table())), 0);
}

// A document that another workstation holds is left out by its name; the partner's own account serves where the
// document names none.
TEST_F(PaymentOrders, LeavesOutADocumentHeldElsewhere)
{
    const Id held = receivedInvoice("HELD", 100);
    const Id bare = receivedInvoice("BARE", 200);
    db.update(Query(Zav1::table()).where(idColumn == bare), {{Zav1::ucet, QString()}});
    // The account is given to the partner, not to the invoice, so the order below can have it only
    // from there.
    db.update(Query(Cisico::table()), {{Cisico::ucet, QString("123-4567890129/0100")}});
    // The second workstation has a database connection of its own, and the lock taken through it
    // is seen as foreign by the first. It must stay alive until the orders are written.
    auto other = anotherWorkstation();
    Locks theirs(other->db);
    ASSERT_TRUE(theirs.tryRecord(Zav1::table(), held));
    const WrittenOrders written = writePaymentOrders(company, home, {{held, 100, "HELD"}, {bare, 150, "BARE"}}, {});
    ASSERT_EQ(written.summary.refused.size(), 1u);
    EXPECT_TRUE(written.summary.refused[0].reason.contains("HELD právě někdo mění"));
    EXPECT_FALSE(db.get(Zav1::table(), held)[Zav1::odeslano]);
    ASSERT_EQ(written.orders.size(), 1u);
    const Record order = db.get(Banprik::table(), written.orders[0]);
    // The partner's account is kept in one text and the order holds it in two fields, split at the
    // slash. The amount is the 150 that was asked for, not the 200 of the invoice, and the invoice
    // notes the same 150.
    EXPECT_EQ(order[Banprik::ucet], "123-4567890129");
    EXPECT_EQ(order[Banprik::bank], "0100");
    EXPECT_EQ(order[Banprik::castka], 150);
    EXPECT_EQ(order[Banprik::muj_uct], "1");
    const Record sent = db.get(Zav1::table(), bare);
    EXPECT_TRUE(sent[Zav1::odeslano]);
    EXPECT_EQ(sent[Zav1::uhradcast], 150);
}

// Stopped after its first document, a file holds that one, and the rest are as they were; withdrawn marks are
// cleared where their documents are still there.
TEST_F(PaymentOrders, StopsBetweenDocuments)
{
    const Id one = receivedInvoice("ONE", 100);
    const Id two = receivedInvoice("TWO", 200);
    const Id three = receivedInvoice("THREE", 300);
    // The question is put before each document. The first time asked becomes 1 and the run goes
    // on, the second time it becomes 2 and the run stops, so one order is written and two
    // documents are left.
    int asked = 0;
    const WrittenOrders stopped = writePaymentOrders(company, home, {{one, 100}, {two, 200}, {three, 300}}, {},
                                                     {.cancelled = [&] { return ++asked > 1; }});
    EXPECT_EQ(stopped.orders.size(), 1u);
    EXPECT_EQ(stopped.summary.left, 2);
    EXPECT_TRUE(db.get(Zav1::table(), one)[Zav1::odeslano]);
    EXPECT_FALSE(db.get(Zav1::table(), two)[Zav1::odeslano]);
    EXPECT_FALSE(db.get(Zav1::table(), three)[Zav1::odeslano]);

    // Sets up two withdrawn marks by hand: the second document still carries its mark and amount,
    // and the third is deleted.
    db.update(Query(Zav1::table()).where(idColumn == two), {{Zav1::uhradit, true}, {Zav1::uhradcast, Decimal(200)}});
    db.remove(Query(Zav1::table()).where(idColumn == three));
    // With no documents to order, the call only clears the marks of the last list. The document
    // that is there counts as stored and the deleted one as unchanged, without an error.
    const WrittenOrders withdrawn = writePaymentOrders(company, home, {}, {two, three});
    EXPECT_EQ(withdrawn.summary.stored, 1);
    EXPECT_EQ(withdrawn.summary.unchanged, 1);
    EXPECT_FALSE(db.get(Zav1::table(), two)[Zav1::uhradit]);
    EXPECT_EQ(db.get(Zav1::table(), two)[Zav1::uhradcast], 0);
}

// A document marked at one workstation is held there until its run: another cannot mark it, and the mark reads it as
// it is now; the run goes on under the locks of the marks.
TEST_F(PaymentOrders, HoldsAMarkedDocumentUntilItsRun)
{
    const Id id = receivedInvoice("ONE", 100);
    const Id paid = receivedInvoice("PAID", 100);
    Locks marks(db);
    // The amount changes after the invoice was entered, as it could behind an open list. The lock
    // has to return the record as it is now, with 150 to pay, and not what the list showed.
    db.update(Query(Zav1::table()).where(idColumn == id), {{Zav1::castka, Decimal(150)}});
    const Records marked = lockForOrder(company, home, marks, {id}, true);
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(amountToPay(home, marked.front()), 150);
    {
        // The inner block ends the second workstation and its locks before the test goes on. The
        // failed marking must also leave the first workstation's lock in place, which the last
        // line of the block tries.
        auto other = anotherWorkstation();
        Locks theirs(other->db);
        EXPECT_EQ(errorOf([&] { lockForOrder(*other, home, theirs, {id}, true); }),
                  "Záznam Evidence přijatých faktur ONE právě někdo mění.\nZkuste to znovu za chvíli.");
        EXPECT_FALSE(theirs.tryRecord(Zav1::table(), id));
    }
    // Marking several, one of them held elsewhere, holds none of them.
    const Id busy = receivedInvoice("BUSY", 100);
    // The free document comes first in the list, so it is tried before the busy one refuses the
    // call. That the other workstation can lock it afterwards shows that the marking let it go
    // again.
    const Id free = receivedInvoice("FREE", 100);
    {
        auto other = anotherWorkstation();
        Locks theirs(other->db);
        ASSERT_TRUE(theirs.tryRecord(Zav1::table(), busy));
        EXPECT_THROW(lockForOrder(company, home, marks, {free, busy}, true), Refusal);
        EXPECT_TRUE(theirs.tryRecord(Zav1::table(), free));
    }
    // Fully paid, the invoice has nothing left to order, so marking it is refused even though no
    // one holds it.
    db.update(Query(Zav1::table()).where(idColumn == paid), {{Zav1::zaplcastka, Decimal(100)}});
    EXPECT_TRUE(errorOf([&] { lockForOrder(company, home, marks, {paid}, true); }).contains("Doklad PAID byl mezitím"));
    // The run receives the locks that the marks already hold. The failed markings above must not
    // have released the lock of this document, which was marked first.
    EXPECT_EQ(writePaymentOrders(company, home, {{id, 150}}, {}, {}, &marks).orders.size(), 1u);
}

// Receivables and payables count differently. A receivable steps from one due date to the next
// until it is past the given day: 31 January, 29 February, 29 March, 29 April. The day therefore
// stays at 29 once February has shortened it, and a due date equal to the given day moves on to 29
// May. A payable adds its number of paid instalments to the first date at once, so three months
// give 30 April whatever the given day is, and none gives the first date itself.
TEST_F(PaymentOrders, MovesTheDueDateOfARecurringDocument)
{
    const OrderSource& receivable = *orderSourceOf("poh4_uhr");
    const OrderSource& payable = *orderSourceOf("zav4_uhr");
    const Date first(2024, 1, 31);
    EXPECT_EQ(currentDueDate(receivable, first, "měsíc", 0, Date(2024, 4, 15)), Date(2024, 4, 29));
    EXPECT_EQ(currentDueDate(receivable, first, "měsíc", 0, Date(2024, 4, 29)), Date(2024, 5, 29));
    EXPECT_EQ(currentDueDate(receivable, Date(2024, 6, 1), "rok", 0, Date(2024, 4, 29)), Date(2024, 6, 1));
    EXPECT_EQ(currentDueDate(payable, first, "měsíc", 3, Date(2030, 1, 1)), Date(2024, 4, 30));
    EXPECT_EQ(currentDueDate(payable, first, "kvartál", 1, Date(2030, 1, 1)), Date(2024, 4, 30));
    EXPECT_EQ(currentDueDate(payable, first, "půlrok", 0, Date(2030, 1, 1)), first);
}

// Each recurring card is renewed on its own: one that another workstation holds is told once and stays as it was.
TEST_F(PaymentOrders, RenewsEachRecurringCardOnItsOwn)
{
    const OrderSource& payable = *orderSourceOf("zav4_uhr");
    Ids cards;
    // The first instalment is on 31 January and one is paid, so the renewed due date is a month
    // later, cut to 28 February 2026. The cards are marked as sent, and renewal has to take that
    // mark away.
    for (const char* number : {"R1", "R2", "R3"})
        cards.push_back(db.insert(Record(Zav4::table())
                                      .set(Zav4::evidcis, number)
                                      .set(Zav4::prvsplatka, Date(2026, 1, 31))
                                      .set(Zav4::perioda, "měsíc")
                                      .set(Zav4::zaplsplat, 1)
                                      .set(Zav4::odeslano, true)
                                      .set(Zav4::foruhr, "Převodní příkaz")));
    auto other = anotherWorkstation();
    Locks theirs(other->db);
    // The middle card is the one held, so the third shows that the run goes on past a card it
    // could not lock.
    ASSERT_TRUE(theirs.tryRecord(Zav4::table(), cards[1]));
    const Record held = db.get(Zav4::table(), cards[1]);
    std::vector<Message> told;
    const BatchSummary summary = renewRecurringDocuments(company, payable, collectedInto(told));
    EXPECT_EQ(summary.stored, 2);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "Nepodařilo se zamknout danou větu. Operace nebude dokončena.");
    for (const Id renewed : {cards[0], cards[2]}) {
        EXPECT_FALSE(db.get(Zav4::table(), renewed)[Zav4::odeslano]);
        EXPECT_EQ(db.get(Zav4::table(), renewed)[Zav4::splatnost], Date(2026, 2, 28));
    }
    EXPECT_EQ(db.get(Zav4::table(), cards[1]), held);

    // Stopped after its first card, the renewal leaves the others as they were.
    db.update(Query(Zav4::table()), {{Zav4::odeslano, true}});
    // As the run is asked before each card, the answer turns to stop at the second one. Two cards
    // are left, the one still locked among them, and they keep the sent mark that was just set.
    int asked = 0;
    const BatchSummary stopped =
        renewRecurringDocuments(company, payable, ignoredNotices(), {.cancelled = [&] { return ++asked > 1; }});
    EXPECT_EQ(stopped.left, 2);
    EXPECT_FALSE(db.get(Zav4::table(), cards[0])[Zav4::odeslano]);
    EXPECT_TRUE(db.get(Zav4::table(), cards[2])[Zav4::odeslano]);
}

// Makes an order with the two test states that ordersToSend looks at: tst for the payer and tbu
// for the account. The account number is valid, so a test that wants a fault puts it in itself.
// The record is not stored; the caller inserts it or adds it to a batch.
Record order(const QString& zdroj, int tst, int tbu, const QString& iban, const QString& symbol = "123")
{
    return Record(Banprik::table())
        .set(Banprik::zdroj, zdroj)
        .set(Banprik::tst_stav, tst)
        .set(Banprik::tbu_stav, tbu)
        .set(Banprik::iban, iban)
        .set(Banprik::var_sym, symbol)
        .set(Banprik::ucet, "19-2000145399")
        .set(Banprik::bank, "0800")
        .set(Banprik::castka, 100)
        .set(Banprik::zaplatit, true); // as the send selects them
}

// The user's answer to the test leaves out only orders that pay received invoices, and an account that is not
// published (state 2) as well as one that is wrong (state 0).
TEST_F(PaymentOrders, LeavesOutWhatTheAnswerToTheTestSays)
{
    const QString iban = "CZ6508000000192000145399";
    const Id reliable = db.insert(order("Přijaté faktury", 1, 1, iban));
    const Id unreliable = db.insert(order("Přijaté faktury", 2, 1, iban));
    const Id unpublished = db.insert(order("Přijaté faktury", 1, 2, iban));
    const Id wrongSymbol = db.insert(order("Ostatní závazky", 3, 3, "", "12A"));
    const Id advance = db.insert(order("Přijaté zálohové faktury", 2, 2, iban));
    // This order has neither an account number nor an IBAN, so there is nothing to pay it to. It
    // is missing from every result below, even where nothing is to be left out.
    Record bare = order("Ostatní závazky", 3, 3, "");
    const Id noAccount = db.insert(bare.set(Banprik::ucet, QString()));
    const Ids all{reliable, unreliable, unpublished, wrongSymbol, advance, noAccount};
    // Stop sends nothing at all as soon as there is a problem. The other answers drop orders one
    // by one and keep the given order of the rest. The advance invoice has both states at 2 and
    // still stays, because it is no received invoice, and the symbol with a letter is dropped only
    // when all problems are.
    EXPECT_EQ(ordersToSend(company, all, Exclusion::Stop), Ids{});
    EXPECT_EQ(ordersToSend(company, all, Exclusion::AllProblems), (Ids{reliable, advance}));
    EXPECT_EQ(ordersToSend(company, all, Exclusion::Unreliable), (Ids{reliable, unpublished, wrongSymbol, advance}));
    EXPECT_EQ(ordersToSend(company, all, Exclusion::Unpublished), (Ids{reliable, unreliable, wrongSymbol, advance}));
    EXPECT_EQ(ordersToSend(company, all, Exclusion::Nothing),
              (Ids{reliable, unreliable, unpublished, wrongSymbol, advance}));
}

// What was selected is read again under the send's locks: an order that another workstation sent meanwhile, or whose
// approval was taken back, is not sent again.
TEST_F(PaymentOrders, SendsNoOrderPaidOrWithdrawnSinceItsSelection)
{
    // Three equal orders are chosen together. The first is then marked paid and the second loses
    // its approval, so only the third may still be sent, although the call is given all three ids.
    const Ids selected{db.insert(order("Ostatní závazky", 3, 3, "")), db.insert(order("Ostatní závazky", 3, 3, "")),
                       db.insert(order("Ostatní závazky", 3, 3, ""))};
    EXPECT_EQ(markOrdersPaid(company, {selected[0]}, Date(2026, 3, 10)), 1);
    db.update(Query(Banprik::table()).where(idColumn == selected[1]), {{Banprik::zaplatit, false}});
    EXPECT_EQ(ordersToSend(company, selected, Exclusion::Nothing), Ids{selected[2]});
}

// Readers of the two formats, written from their public descriptions and sharing nothing with the writers.

// Orders are cleared and deleted under the locks of their own table, at home or abroad: one that another workstation
// holds refuses the change, which then changes none.
TEST_F(PaymentOrders, ClearsAndDeletesOrdersUnderTheirLocks)
{
    for (const Table* table : {&Banprik::table(), &Banpri_z::table()}) {
        SCOPED_TRACE(table->name().toStdString());
        Ids orders;
        // Day 0 stands for an order without a payment date, so the first order is unpaid and the
        // other two are paid on the 5th and the 6th. All three are approved.
        for (const int day : {0, 5, 6})
            orders.push_back(db.insert(Record(*table)
                                           .set(Banprik::typ, "P")
                                           .set(Banprik::zaplatit, true)
                                           .set(Banprik::zaplaceno, day ? Date(2026, 3, day) : Date())));
        {
            auto other = anotherWorkstation();
            Locks theirs(other->db);
            // One lock on the second order is enough to refuse both calls for the whole list.
            // Three approved orders afterwards show that neither the clearing nor the deletion
            // touched any of them.
            ASSERT_TRUE(theirs.tryRecord(*table, orders[1]));
            Locks mine(db);
            EXPECT_THROW(clearOrders(company, mine, *table, orders, OrderClearing::Approval), Refusal);
            EXPECT_THROW(deletePaidOrders(company, mine, *table, orders), Refusal);
            EXPECT_EQ(db.count(Query(*table).where(Filter(Banprik::zaplatit))), 3);
        }
        Locks mine(db);
        // Clearing the date makes the third order unpaid again. The deletion is then given all
        // three ids and removes just the second, the only one that still has a payment date.
        EXPECT_EQ(clearOrders(company, mine, *table, {orders[2]}, OrderClearing::PaymentDate), 1);
        EXPECT_EQ(deletePaidOrders(company, mine, *table, orders), 1);
        EXPECT_EQ(db.ids(Query(*table).orderBy(idColumn)), (Ids{orders[0], orders[2]}));
    }
}

// The common form of one order read back from either format. A field that the format does not
// carry stays empty: the domestic reader gives no IBAN and the credit transfer reader no account
// or bank. Amounts are whole hellers, so they compare exactly.
struct ReadOrder {
    QString account;
    QString bank;
    QString iban;
    qint64 hellers = 0;
    QString symbol;
    QString currency;
    QString date;
};

/// The domestic format: a header line, a file line, and groups of items, each group opened by its debited account,
/// its sum and its due date, and closed by "3 +".
std::vector<ReadOrder> readAbo(const QByteArray& bytes, QString& debited, qint64& sum)
{
    std::vector<ReadOrder> orders;
    const QList<QByteArray> lines = bytes.split('\n');
    QString date;
    EXPECT_TRUE(lines.front().startsWith("UHL1"));
    EXPECT_TRUE(lines.at(1).startsWith("1 1501 "));
    for (const QByteArray& raw : lines) {
        // Splitting at the line feed leaves the carriage return on each line, and an empty piece
        // after the last one. A line without its return would mean that the ending was broken.
        EXPECT_TRUE(raw.isEmpty() || raw.endsWith('\r'));
        const QString line = QString::fromLatin1(raw).trimmed();
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        // A group line sets the date for the items after it, and its sum is added to that of
        // earlier groups. The caller must therefore start the sum at zero; the debited account is
        // that of the last group.
        if (line.startsWith("2 ")) {
            debited = parts.at(1);
            sum += parts.at(2).toLongLong();
            date = parts.at(3);
        } else if (!parts.isEmpty() && parts.at(0).contains('-')) {
            // An item is recognised by the hyphen in its first field. This works because the
            // writer pads the prefix even where there is none, as in 000000-2000145399. The bank
            // code is the first four characters of the fourth field.
            ReadOrder read;
            read.account = parts.at(0);
            read.hellers = parts.at(1).toLongLong();
            read.symbol = parts.at(2);
            read.bank = parts.at(3).left(4);
            read.currency = "CZK";
            read.date = date;
            orders.push_back(read);
        }
    }
    // The last piece of the split is empty, so the closing line of the file is the one before it.
    EXPECT_EQ(QString::fromLatin1(lines.at(lines.size() - 2)).trimmed(), "5 +");
    return orders;
}

// Reads a credit transfer file by following the path of open elements. The path matters because
// the same names occur in several places: the IBAN counts only under CdtrAcct, as the debited
// account has one too, and the number of transactions only in the group header.
std::vector<ReadOrder> readPain(const QByteArray& bytes, int& declared)
{
    std::vector<ReadOrder> orders;
    QXmlStreamReader xml(bytes);
    QString date;
    ReadOrder current;
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            path << xml.name().toString();
            if (xml.name() == u"Document") {
                EXPECT_EQ(xml.namespaceUri(), u"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");
            }
            if (xml.name() == u"InstdAmt")
                current.currency = xml.attributes().value("Ccy").toString();
            // A new transfer starts from an empty order, so nothing of the previous one can pass
            // for its own. It takes over the date read last, which relies on the execution date
            // standing before the transfers it applies to.
            if (xml.name() == u"CdtTrfTxInf")
                current = {.date = date};
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            const QString text = xml.text().toString();
            const QString tag = path.last();
            if (path.join('/').endsWith("GrpHdr/NbOfTxs"))
                declared = text.toInt();
            else if (tag == u"ReqdExctnDt")
                date = text;
            else if (tag == u"InstdAmt")
                current.hellers = qRound64(text.toDouble() * 100);
            else if (tag == u"EndToEndId")
                current.symbol = text;
            else if (tag == u"IBAN" && path.contains("CdtrAcct"))
                current.iban = text;
        } else if (xml.isEndElement()) {
            if (xml.name() == u"CdtTrfTxInf")
                orders.push_back(current);
            path.removeLast();
        }
    }
    // A malformed file ends the loop early, and without this check it would look like a shorter
    // but valid one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return orders;
}

// Adds a ready batch of two orders that both formats can carry, so that a test changes only the
// one thing it is about. The batch is made anew on each call and reads the own account from the
// database each time, so changes to that account must be made before the call.
struct HomeBanking : PaymentOrders {
    HomeBankingBatch batch()
    {
        HomeBankingBatch made{.account = *ownAccountOf(company, "1", true),
                              .due = Date(2026, 3, 12),
                              .clientName = "Ukázka s.r.o.",
                              .clientNumber = "1234567890",
                              .created = DateTime(Date(2026, 3, 10), QTime(9, 30))};
        // The first order is 1210.50 and has no due date of its own. The second is 300 with its
        // own date, 20 March, while the batch is due on 12 March. Together they make 1510.50, the
        // 151050 hellers that the tests expect. The second has a name with accents and the symbol
        // 7001, by which the refusals name it.
        Record first = order("Přijaté faktury", 1, 1, "");
        made.orders.push_back(first.set(Banprik::castka, Decimal::parse(u"1210.50").value()));
        Record second = order("Ostatní závazky", 3, 3, "", "7001");
        second.set(Banprik::ucet, "2000145399").set(Banprik::bank, "0800").set(Banprik::castka, 300);
        made.orders.push_back(second.set(Banprik::zapldne, Date(2026, 3, 20)).set(Banprik::firma, "Žluťoučký kůň"));
        return made;
    }
};

// Runs the same batch with and without the orders' own due dates. The sum stays the same whether
// the orders share one group or fall into two; only the date of the second item changes, written
// as day, month and year. Accounts and symbols are padded with zeros to the full width of their
// fields.
TEST_F(HomeBanking, WritesTheDomesticFormat)
{
    for (const bool ownDueDates : {false, true}) {
        HomeBankingBatch orders = batch();
        orders.ownDueDates = ownDueDates;
        QString debited;
        qint64 sum = 0;
        const std::vector<ReadOrder> read = readAbo(aboFile(orders), debited, sum);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(debited, "000000-2501129872");
        EXPECT_EQ(sum, 151050);
        EXPECT_EQ(read[0].account, "000019-2000145399");
        EXPECT_EQ(read[0].bank, "0800");
        EXPECT_EQ(read[0].hellers, 121050);
        EXPECT_EQ(read[0].symbol, "0000000123");
        EXPECT_EQ(read[1].account, "000000-2000145399");
        EXPECT_EQ(read[1].date, ownDueDates ? "200326" : "120326");
    }
}

// Workstations that write the day's files at once each take a name of their own, numbered on, and none overwrites
// another's orders.
TEST_F(HomeBanking, FilesWrittenAtOnceTakeNamesOfTheirOwn)
{
    const QTemporaryDir folder;
    constexpr int writers = 8;
    std::vector<QString> paths(writers);
    std::vector<HomeBankingBatch> batches;
    for (int i = 0; i < writers; ++i) {
        HomeBankingBatch orders = batch();
        // Each file keeps one order with a symbol of its own, from 1000 to 1007. Reading the
        // symbol back from the returned path shows that the file there was written by that very
        // thread and not replaced by another.
        orders.orders.erase(orders.orders.begin() + 1, orders.orders.end());
        orders.orders[0].set(Banprik::var_sym, QString::number(1000 + i));
        batches.push_back(orders);
    }
    {
        // Leaving the block joins the threads, so the paths are complete before they are read. The
        // vector has its full size beforehand and each thread writes its own element, so no lock
        // is needed.
        std::vector<std::jthread> threads;
        for (int i = 0; i < writers; ++i)
            threads.emplace_back([&, i] { paths[i] = writeHomeBankingFile(company, folder.path(), batches[i]); });
    }
    std::set<QString> names;
    for (int i = 0; i < writers; ++i) {
        names.insert(QFileInfo(paths[i]).fileName());
        QString debited;
        qint64 sum = 0;
        const std::vector<ReadOrder> read = readAbo(readFile(paths[i]), debited, sum);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].symbol, QString::number(1000 + i).rightJustified(10, '0'));
    }
    // Eight different names with number 008 among them show that the writers shared out the
    // numbers instead of reusing one.
    EXPECT_EQ(names.size(), std::size_t(writers));
    EXPECT_TRUE(names.contains("prikaz_1_20260310_008.kpc"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), writers); // nothing left half written
}

// The domestic format has no place for a currency, so an order in euros cannot go in: its amount
// would be taken for crowns. The refusal names the order by its payee and symbol.
TEST_F(HomeBanking, RefusesInTheDomesticFormatWhatIsNotInCrowns)
{
    HomeBankingBatch orders = batch();
    orders.orders[1].set(Banprik::mena, "EUR");
    EXPECT_TRUE(errorOf([&] { aboFile(orders); }).contains("Žluťoučký kůň (VS 7001) je v měně EUR"));
}

TEST_F(HomeBanking, WritesCreditTransfersInCrownsAndEuros)
{
    HomeBankingBatch orders = batch();
    // A foreign payee is known by his IBAN alone.
    orders.orders[1].set(Banprik::mena, "EUR").set(Banprik::iban, "DE89370400440532013000");
    // The domestic number is emptied because it belongs to another account than the new IBAN, and
    // an order whose two accounts differ is refused.
    orders.orders[1].set(Banprik::ucet, "").set(Banprik::bank, "");
    int declared = 0;
    const std::vector<ReadOrder> read = readPain(pain001File(orders), declared);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(declared, 2);
    EXPECT_EQ(read[0].iban, "CZ6508000000192000145399"); // from the domestic number
    EXPECT_EQ(read[0].currency, "CZK");
    EXPECT_EQ(read[0].hellers, 121050);
    // The symbol goes into the end-to-end reference after the letters VS and without padding,
    // unlike in the domestic file. The date of the second order below is the batch's 12 March,
    // since its own due dates are not switched on.
    EXPECT_EQ(read[0].symbol, "VS123");
    EXPECT_EQ(read[1].iban, "DE89370400440532013000");
    EXPECT_EQ(read[1].currency, "EUR");
    EXPECT_EQ(read[1].date, "2026-03-12");

    orders.orders[1].set(Banprik::mena, "USD");
    EXPECT_TRUE(errorOf([&] { pain001File(orders); }).contains("je v měně USD"));
}

TEST_F(HomeBanking, ANoteCannotBreakTheDomesticFileAndEveryOrderIsInIt)
{
    // The first two notes imitate the closing lines and a group line of the format; written as
    // they are, they would end the file early or debit an invented group. The third holds control
    // characters.
    for (const QString note : {"A\r\n3 +\r\n5 +", "B\r\n2 000000-2501129872 00000000100000", "C\x01\x1b\t"}) {
        SCOPED_TRACE(note.toStdString());
        HomeBankingBatch orders = batch();
        orders.orders[0].set(Banprik::poznamka, note);
        const QByteArray file = aboFile(orders);
        QString debited;
        qint64 sum = 0;
        const std::vector<ReadOrder> read = readAbo(file, debited, sum);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(sum, 151050);
        // Two groups of their due dates, each closed once, and the file once.
        EXPECT_EQ(file.count("\r\n3 +\r\n"), 1);
        EXPECT_EQ(file.count("\r\n5 +"), 1);
        EXPECT_EQ(file.count("\r\n2 "), 1);
        // The seven lines are the header, the file line, one group line, two items, the end of the
        // group and the end of the file. One more would mean that a note had started a line of its
        // own.
        EXPECT_EQ(file.count('\n'), 7);
    }
}

TEST_F(HomeBanking, RefusesWhatTheDomesticFileCannotCarryNamingTheOrder)
{
    HomeBankingBatch orders = batch();
    // The code page Windows-1250 has no Greek omega, so it is replaced by a plain O, while the
    // Czech and Slovak letters that the page does have are kept.
    orders.orders[0].set(Banprik::firma, "Alfa s.r.o.").set(Banprik::poznamka, "Ωmega čaj ŕ");
    EXPECT_TRUE(aboFile(orders).contains(toCodePage(u"AV:Omega čaj ŕ", CodePage::Windows1250)));

    // For this character there is no plain letter to replace it. The order is refused with the
    // field and the character named, instead of sending a note with something missing.
    orders.orders[0].set(Banprik::poznamka, "Ωmega 😀");
    EXPECT_EQ(
        errorOf([&] { aboFile(orders); }),
        "Příkaz Alfa s.r.o. (VS 123) má v poli Zpráva pro příjemce znak „😀“, který soubor pro banku nemůže nést.");

    orders = batch();
    orders.orders[1].set(Banprik::castka, Decimal::parse(u"999999999999.99").value());
    EXPECT_EQ(errorOf([&] { aboFile(orders); }),
              "Příkaz Žluťoučký kůň (VS 7001) na 999\u00a0999\u00a0999\u00a0999,99 Kč "
              "je větší, než formát ABO nese (nejvýše 9 999 999 999,99 Kč).");

    // The largest orders that a group carries, more of them than its sum can.
    orders = batch();
    const Record largest = orders.orders[0].set(Banprik::castka, Decimal::parse(u"9999999999.99").value());
    // The record was copied, so refilling the list with it is allowed. 101 orders of 9 999 999
    // 999.99 come to 1 009 999 999 998.99, more than a group's sum can carry. One order less gives
    // 999 999 999 999.00, which is still taken.
    orders.orders.assign(101, largest);
    EXPECT_TRUE(errorOf([&] { aboFile(orders); }).startsWith("Příkazy se splatností 12.03.2026 dávají dohromady "));
    orders.orders.pop_back();
    EXPECT_EQ(errorOf([&] { aboFile(orders); }), "");
}

// The file pays the account that the order holds, written in the format's digits, or refuses the order by name before
// a file is written: dropping a character, or cutting to the last ten digits, would pay another account.
TEST_F(HomeBanking, TheDomesticFilePaysTheOrdersOwnAccountOrNone)
{
    const QString refused = "Příkaz Žluťoučký kůň (VS 7001) nelze zapsat do souboru: Účet ";
    // Blanks around the number and leading zeros do not change the account, so the second row is
    // taken and written like the first. Any other difference from the right form is refused. The
    // prefix has check digits of its own: 19 gives 1 × 2 + 9 × 1 = 11, which 11 divides, while 18
    // gives 10 and fails although the number after it is right.
    const struct {
        const char* ucet;
        const char* bank;
        const char* written; ///< nothing where the order is refused
    } cases[] = {
        {"19-2000145399", "0800", "000019-2000145399"},
        {" 000019-0002000145399 ", "0800", "000019-2000145399"},
        {"2000145399", "0800", "000000-2000145399"},
        {"19-12000145399", "0800", nullptr}, // eleven digits
        {"19-20OO145399", "0800", nullptr},  // letters O for zeros
        {"19-2000145399a", "0800", nullptr},
        {"19-2000145399", "08O0", nullptr},
        {"19-2000145399", "800", nullptr},
        {"1234567-2000145399", "0800", nullptr}, // a prefix of seven digits
        {"19-2000145398", "0800", nullptr},      // wrong check digits
        {"18-2000145399", "0800", nullptr},
        {"19-2000145399/0100", "0800", nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.ucet) + "/" + each.bank);
        HomeBankingBatch orders = batch();
        orders.orders[1].set(Banprik::ucet, each.ucet).set(Banprik::bank, each.bank);
        if (!each.written) {
            EXPECT_TRUE(errorOf([&] { aboFile(orders); }).startsWith(refused));
            continue;
        }
        QString debited;
        qint64 sum = 0;
        const std::vector<ReadOrder> read = readAbo(aboFile(orders), debited, sum);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[1].account, each.written);
        EXPECT_EQ(read[1].bank, "0800");
    }

    // The own account and the symbols are held to the same: nothing of them is dropped.
    HomeBankingBatch orders = batch();
    // The last digit is one higher than that of the right account, so only the check digits can
    // tell.
    orders.account.number = "2501129873";
    EXPECT_EQ(errorOf([&] { aboFile(orders); }),
              "Bankovní účet 1 nelze zapsat do souboru: Účet 2501129873/2010 nemá správné kontrolní číslice.");
    db.update(Query(Banucty::table()), {{Banucty::ucet, QString("2501129872/20100")}});
    // The own account is read again because the batch took its copy before the bank code was
    // changed.
    orders.account = *ownAccountOf(company, "1", true);
    EXPECT_TRUE(errorOf([&] {
                    aboFile(orders);
                }).startsWith("Bankovní účet 1 nelze zapsat do souboru: Účet 2501129872/20100 nemá tvar"));
    // The right account is put back, as each batch made below reads it from the database and would
    // otherwise be refused for the account and not for its symbol.
    db.update(Query(Banucty::table()), {{Banucty::ucet, QString("2501129872/2010")}});
    for (const auto& [column, value, refusal] :
         {std::tuple{Banprik::var_sym, "70O1", "variabilní symbol „70O1“; formát ABO nese jen číslice, nejvýše 10."},
          {Banprik::spe_sym, "1-2", "specifický symbol „1-2“; formát ABO nese jen číslice, nejvýše 10."},
          {Banprik::kon_sym, "03a8", "konstantní symbol „03a8“; formát ABO nese jen číslice, nejvýše 4."}}) {
        orders = batch();
        orders.orders[0].set(column, value).set(Banprik::firma, "Alfa");
        EXPECT_TRUE(errorOf([&] { aboFile(orders); }).startsWith("Příkaz Alfa")) << value;
        EXPECT_TRUE(errorOf([&] { aboFile(orders); }).endsWith(refusal)) << value;
    }

    // Refused before anything is written.
    QTemporaryDir folder;
    // The same refusal through the call that writes the file: the folder stays empty, hidden files
    // included, so no partial file is left behind either.
    orders = batch();
    orders.orders[1].set(Banprik::ucet, "19-12000145399");
    EXPECT_THROW(writeHomeBankingFile(company, folder.path(), orders), Refusal);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Seeded random accounts, right ones and spoiled ones alike: whatever the file takes, it pays the very account that
// the order names, by its prefix, number and bank code.
TEST_F(HomeBanking, TheDomesticFileNeverPaysAnotherAccountThanTheOrdersWhateverItHolds)
{
    // The fixed seed draws the same accounts on each run with the same library, so a failure can
    // be repeated.
    std::mt19937 random(65);
    const auto pick = [&](int most) { return std::uniform_int_distribution<int>(0, most)(random); };
    const auto digitsOf = [&](int count) {
        QString made;
        for (int i = 0; i < count; ++i)
            made += QChar('0' + pick(9));
        return made;
    };
    // Half of the numbers pass their check digits, as typed accounts mostly do.
    const auto numberOf = [&](int count) {
        // Half of the time digits are drawn again until they pass. Without this few accounts would
        // be valid, since both the prefix and the number have to pass, and the file would refuse
        // nearly everything.
        const bool right = pick(1);
        QString made = digitsOf(count);
        while (right && !BankAccount{{}, made, {}}.hasValidCheckDigits())
            made = digitsOf(count);
        return made;
    };
    // The characters are ones that are easily mistyped or that have a meaning in an account
    // number. A zero or a blank can leave the account valid, so a spoiled text is not always
    // refused. One text in four gets a character, at any place including the end.
    const QString spoilers = "O l-/ 0";
    const auto spoiled = [&](QString text) {
        if (pick(3) == 0)
            text.insert(pick(int(text.size())), spoilers[pick(int(spoilers.size()) - 1)]);
        return text;
    };
    int written = 0;
    for (int round = 0; round < 3'000; ++round) {
        // The ranges go just past what is allowed: a prefix of up to seven digits, a number of up
        // to eleven and a bank code of three to four characters after the cut, so too long and too
        // short parts occur as well.
        const QString prefix = pick(1) ? numberOf(pick(7)) : QString();
        const QString ucet = spoiled((prefix.isEmpty() ? "" : prefix + "-") + numberOf(1 + pick(10)));
        const QString bank = spoiled(digitsOf(3 + pick(2))).left(4);
        HomeBankingBatch orders = batch();
        orders.orders[1].set(Banprik::ucet, ucet).set(Banprik::bank, bank);
        QByteArray file;
        // A refusal is a right answer for any account here, so the round ends. What is tested is
        // that a file which was written pays the right one.
        try {
            file = aboFile(orders);
        } catch (const Refusal&) {
            continue;
        }
        ++written;
        // The expected account is parsed from the text that the order held, and the paid one from
        // the text in the file. Compared after parsing, the zeros that the file adds for padding
        // make no difference.
        const std::optional<BankAccount> named = BankAccount::parse(ucet + "/" + bank);
        ASSERT_TRUE(named && named->hasValidCheckDigits()) << ucet.toStdString() << "/" << bank.toStdString();
        QString debited;
        qint64 sum = 0;
        const std::vector<ReadOrder> read = readAbo(file, debited, sum);
        ASSERT_EQ(read.size(), 2u);
        const std::optional<BankAccount> paid = BankAccount::parse(read[1].account + "/" + read[1].bank);
        EXPECT_EQ(paid, named) << ucet.toStdString() << "/" << bank.toStdString();
    }
    EXPECT_GT(written, 300); // right accounts came too
}

// An order's IBAN and its domestic number name one account, or both files refuse the order by name before anything is
// written: the credit transfer pays the IBAN and the domestic file the number, so one of them would pay another payee.
TEST_F(HomeBanking, BothFilesRefuseAnOrderWhoseIbanIsNotThatOfItsNumber)
{
    const QString name = "Příkaz Žluťoučký kůň (VS 7001) nelze zapsat do souboru: ";
    const QString own = " Číslo účtu 2000145399/0800 má IBAN CZ7908000000002000145399.";
    // An empty IBAN is filled in from the number, and one with blanks and small letters is read as
    // the same account, so the first three rows end with one IBAN in the file. The others either
    // fail their own check digits or pass them and belong to another account, which is told in
    // different words.
    const struct {
        const char* iban;
        const char* refusal; ///< nothing where both files take the order
    } cases[] = {
        {"", nullptr},
        {"CZ7908000000002000145399", nullptr},
        {" cz79 0800 0000 0020 0014 5399 ", nullptr},
        {"CZ4420100000002600112233", "IBAN CZ4420100000002600112233 patří jinému účtu než číslo účtu 2000145399/0800, "
                                     "které má IBAN CZ7908000000002000145399."},
        {"CZ8008000000002000145399", "IBAN CZ8008000000002000145399 nemá správné kontrolní číslice."},
        {"CZ790800000000200014539", "IBAN CZ790800000000200014539 nemá správné kontrolní číslice."},
        {"DE89370400440532013000", "IBAN DE89370400440532013000 patří jinému účtu než číslo účtu 2000145399/0800, "
                                   "které má IBAN CZ7908000000002000145399."},
        {"DE89370400440532013001", "IBAN DE89370400440532013001 nemá správné kontrolní číslice."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.iban);
        HomeBankingBatch orders = batch();
        orders.orders[1].set(Banprik::iban, each.iban);
        if (!each.refusal) {
            EXPECT_EQ(errorOf([&] { aboFile(orders); }), "");
            int declared = 0;
            const std::vector<ReadOrder> read = readPain(pain001File(orders), declared);
            ASSERT_EQ(read.size(), 2u);
            EXPECT_EQ(read[1].iban, "CZ7908000000002000145399");
            continue;
        }
        // When the check digits are wrong, the message also tells the IBAN that the number gives.
        // The messages about another account already contain it, so nothing is added to them.
        const QString refusal = name + each.refusal + (QString(each.refusal).contains("kontrolní") ? own : "");
        EXPECT_EQ(errorOf([&] { aboFile(orders); }), refusal);
        EXPECT_EQ(errorOf([&] { pain001File(orders); }), refusal);
    }

    // A foreign payee is known by his IBAN alone, which the file pays when its check digits hold.
    HomeBankingBatch orders = batch();
    // With the number emptied there is nothing to compare the IBAN with, and its check digits are
    // the only test. For the same reason the message suggests no other IBAN.
    orders.orders[1].set(Banprik::ucet, "").set(Banprik::bank, "").set(Banprik::iban, "DE89370400440532013001");
    EXPECT_EQ(errorOf([&] { pain001File(orders); }),
              name + "IBAN DE89370400440532013001 nemá správné kontrolní číslice.");
    orders.orders[1].set(Banprik::iban, "DE89370400440532013000");
    EXPECT_EQ(errorOf([&] { pain001File(orders); }), "");
    QTemporaryDir folder;
    orders.orders[1].set(Banprik::iban, "DE00370400440532013000");
    db.update(Query(Banucty::table()), {{Banucty::homeformat, 2}});
    // The batch was made before the format of the own account was changed, so the account is read
    // again to bring the change into it.
    orders.account = *ownAccountOf(company, "1", true);
    EXPECT_THROW(writeHomeBankingFile(company, folder.path(), orders), Refusal);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The credit transfer debits the own account by its IBAN, held to its check as the domestic file holds the number.
TEST_F(HomeBanking, TheCreditTransferRefusesAnOwnIbanThatFailsItsCheck)
{
    const QString name = "Bankovní účet 1 nelze zapsat do souboru: ";
    // The third IBAN is too short, so it is refused for its form before its check digits matter.
    // An empty one is no fault, as the number can give it. The last row is the right IBAN, from
    // which the first differs only in its check digits, 65 for 64.
    for (const auto& [iban, refusal] :
         {std::pair{"CZ6520100000002501129872", "IBAN CZ6520100000002501129872 nemá správné kontrolní číslice."},
          {"CZ9920100000002501129872", "IBAN CZ9920100000002501129872 nemá správné kontrolní číslice."},
          {"CZ64 2010", "IBAN CZ64 2010 nemá tvar mezinárodního čísla účtu: dvě písmena země, dvě kontrolní číslice "
                        "a 11 až 30 písmen a číslic účtu."},
          {"", ""},
          {"CZ6420100000002501129872", ""}}) {
        SCOPED_TRACE(iban);
        HomeBankingBatch orders = batch();
        orders.account.iban = iban;
        // An empty refusal text means that the file is expected to be written, and errorOf then
        // returns nothing.
        EXPECT_EQ(errorOf([&] { pain001File(orders); }), refusal[0] ? name + refusal : QString());
    }
}

// An own account at a Slovak bank is numbered as a Czech one: the file debits its Slovak IBAN, which must be that of
// the number there, as a Czech IBAN must be that of the number here.
TEST_F(HomeBanking, TheCreditTransferHoldsAnOwnSlovakIbanToItsNumber)
{
    const QString name = "Bankovní účet 1 nelze zapsat do souboru: ";
    // The number is compared in the country of the given IBAN: 5024990005/0900 gives SK72 in
    // Slovakia and CZ74 here, and either is accepted. A wrong Slovak IBAN is answered with the
    // Slovak one that belongs to the number. A German IBAN cannot be built from such a number, so
    // the message offers the Czech one.
    for (const auto& [iban, refusal] :
         {std::pair{"SK7209000000005024990005", ""},
          {"sk72 0900 0000 0050 2499 0005", ""},
          {"CZ7409000000005024990005", ""},
          {"SK7009000000002501129872", "IBAN SK7009000000002501129872 patří jinému účtu než číslo účtu "
                                       "5024990005/0900, které má IBAN SK7209000000005024990005."},
          {"CZ6420100000002501129872", "IBAN CZ6420100000002501129872 patří jinému účtu než číslo účtu "
                                       "5024990005/0900, které má IBAN CZ7409000000005024990005."},
          {"DE89370400440532013000", "IBAN DE89370400440532013000 patří jinému účtu než číslo účtu "
                                     "5024990005/0900, které má IBAN CZ7409000000005024990005."}}) {
        SCOPED_TRACE(iban);
        HomeBankingBatch orders = batch();
        // The account holds its number both whole and split into parts, so all the fields are
        // changed together to keep them in agreement.
        orders.account.ucet = "5024990005/0900";
        orders.account.number = "5024990005";
        orders.account.bank = "0900";
        orders.account.iban = iban;
        EXPECT_EQ(errorOf([&] { pain001File(orders); }), refusal[0] ? name + refusal : QString());
    }
}

TEST_F(HomeBanking, RefusesTheDomesticFileWithoutTheClientsNumberNamingWhereItIsSet)
{
    const QString refusal = "Bankovní účet 1 nemá vyplněno identifikační číslo klienta pro homebanking. Doplňte je "
                            "v Bankovních účtech, v poli Identifikační číslo.";
    // A client number of zeros, with or without a hyphen, counts as not filled in, just like an
    // empty one. A short number such as 77 is enough.
    for (const auto& [number, refused] : {std::pair{"", true}, {"0000000000", true}, {"00-0", true}, {"77", false}}) {
        SCOPED_TRACE(number);
        HomeBankingBatch orders = batch();
        orders.clientNumber = number;
        EXPECT_EQ(errorOf([&] { aboFile(orders); }), refused ? refusal : "");
    }
}

TEST_F(HomeBanking, ControlCharactersOfACreditTransferBecomeBlanks)
{
    HomeBankingBatch orders = batch();
    // The note is written as two joined literals because B is also a hexadecimal digit: directly
    // after \x01 it would become part of the escape and not a letter.
    orders.orders[0]
        .set(Banprik::poznamka, "A\x01"
                                "B\r\nC")
        .set(Banprik::firma, "Alfa\x0bs.r.o.");
    // XML cannot hold such a character at all, so one left in the client's name would make the
    // reader below report a malformed file.
    orders.clientName = "Ukázka\x1b s.r.o.";
    const QByteArray file = pain001File(orders);
    int declared = 0;
    EXPECT_EQ(readPain(file, declared).size(), 2u);
    // Each control character becomes one blank: one stands between A and B, and two between B and
    // C, for the carriage return and the line feed.
    EXPECT_TRUE(file.contains("<Ustrd>A B  C</Ustrd>")) << file.toStdString();
    EXPECT_TRUE(file.contains("<Nm>Alfa s.r.o.</Nm>"));
}

// A split line keeps what its new lines do not take; new lines of nothing are not added, whatever else they hold.
TEST(JournalLineSplit, KeepsWhatTheNewLinesDoNotTake)
{
    const auto lineOf = [](const char* md, int kcs) {
        return Record(Uct2r::table()).set(Uct2r::md, md).set(Uct2r::d, "311000").set(Uct2r::kcs, kcs);
    };
    // What is kept is 1000 less the new amounts, so 300 and 200 leave 500. New lines may take more
    // than there is: 700 and 600 leave -300. Lines of zero are dropped, and if nothing else is
    // given the line keeps its 1000.
    const struct {
        std::vector<int> amounts;
        int kept;
        std::size_t added;
    } cases[] = {{{300, 200}, 500, 2}, {{0, 0, 400}, 600, 1}, {{700, 600}, -300, 2}, {{0}, 1000, 0}};
    for (const auto& each : cases) {
        // Only the line being split has its id_hlava set. The new lines come without one and must
        // take it over, or they would not belong to the same document.
        Record line = lineOf("395000", 1000).set(Uct2r::id_hlava, 7);
        Records newLines;
        for (int amount : each.amounts)
            newLines.push_back(lineOf("548000", amount));
        // The call lowers the amount of the given line in place and returns the new lines. Its
        // account stays as it was, and the new lines keep the accounts they came with.
        const Records added = splitJournalLine(line, 1000, newLines);
        EXPECT_EQ(line[Uct2r::kcs], each.kept);
        EXPECT_EQ(line[Uct2r::md], "395000");
        ASSERT_EQ(added.size(), each.added);
        for (const Record& made : added) {
            EXPECT_EQ(made[Uct2r::id_hlava], 7);
            EXPECT_EQ(made[Uct2r::md], "548000");
            EXPECT_FALSE(made[Uct2r::kcs].isZero());
        }
    }
}

// A line of the cash journal is split by its column, and each new line pays the document that the line pays.
TEST(JournalLineSplit, CashJournalLineKeepsItsPairing)
{
    Record line(Uct8r::table());
    line.set(Uct8r::id_hlava, 7).set(Uct8r::sloupec, "2.02.").set(Uct8r::kcs, 600);
    line.set(Uct8r::pv, "P").set(Uct8r::sparevid, "FAK").set(Uct8r::id_evid, 42);
    Record part(Uct8r::table());
    // The new line asks for a pairing of its own, OST. It keeps its column and amount, but the
    // pairing is replaced by that of the split line, FAK with record 42, so both parts go on
    // paying one document. Of the 600, the first line keeps 400.
    part.set(Uct8r::sloupec, "2.01.").set(Uct8r::kcs, 200).set(Uct8r::sparevid, "OST");
    const Records added = splitJournalLine(line, 600, {part});
    EXPECT_EQ(line[Uct8r::kcs], 400);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0][Uct8r::sloupec], "2.01.");
    EXPECT_EQ(added[0][Uct8r::kcs], 200);
    EXPECT_EQ(added[0][Uct8r::id_hlava], 7);
    EXPECT_EQ(added[0][Uct8r::pv], "P");
    EXPECT_EQ(added[0][Uct8r::sparevid], "FAK");
    EXPECT_EQ(added[0][Uct8r::id_evid], 42);
}

} // namespace
} // namespace kolt

/*
 * Checks that the books stay consistent, with breaches() as the judge: it gives an empty text when
 * it finds nothing wrong. The first test drives RandomWork through seeded random saves,
 * corrections, payments and withdrawals in both editions. The second makes the statements of a
 * payment's save fail in turn and looks for traces left behind. The third damages stored records
 * on purpose and expects the matching breach to be named, which shows that the empty results of
 * the other tests mean something.
 */
#include "bookkeeper.h"
#include "books/ledger/turnovers.h"
#include "books/partners/debts.h"
#include "company/keys/posting.h"
#include "schema/partners.h"
#include "support/failing_statements.h"

#include <random>

namespace kolt {
namespace {

/// Issues, changes, pays and corrects documents by a seeded chance.
class RandomWork : public Bookkeeper {
public:
    // The sequence of draws follows from the seed, so a failing step comes back when the test runs
    // again.
    RandomWork(Edition edition, unsigned seed) : Bookkeeper(edition), m_random(seed) {}

    // Draws settings anew, then one of eight actions. Without invoices the action is 0, as the
    // others need an invoice to work on; without payments an action that would reuse or withdraw
    // one makes a new payment instead.
    void step()
    {
        company.oFConfig.set(lVrkZaokrRozdil, chance(2)).set(lVrkAutoSchvaleno, !chance(5));
        company.oFConfig.set(nVrkZaokrDph, RoundTo(1 + below(4))).set(nVrkZaokrFakVyd, RoundTo(1 + below(4)));
        const int action = m_invoices.empty() ? 0 : below(8);
        if (action < 2)
            m_invoices.push_back(save(newInvoice()));
        else if (action == 2)
            save(anyInvoice());
        else if (action == 3)
            correct(anyInvoice());
        else if (action < 6 || m_payments.empty())
            pay(m_payments.emplace_back(newPayment()));
        else if (action == 6)
            pay(m_payments[below(m_payments.size())]);
        else
            withdrawLast();
    }

private:
    // Gives 0 to limit - 1. The limit must not be zero, so a caller that draws from a list needs
    // one with members.
    int below(std::size_t limit) { return static_cast<int>(m_random() % limit); }
    bool chance(int oneIn) { return below(oneIn) == 0; }
    // Ranges from -1000.00 to 8999.99, so negative amounts occur too.
    Decimal amount() { return Decimal::fromScaled(below(1'000'000) - 100'000, 2); }
    Record anyInvoice() { return stored(m_invoices[below(m_invoices.size())]); }

    Record save(Record invoice)
    {
        invoice.set(Poh1::pripad, Date(2026, 1 + below(12), 1)).set(Poh1::lsdph, chance(2));
        // A new invoice is foreign at a drawn rate, or in crowns at one; a stored one keeps the currency that its
        // payments are in.
        const bool foreign = chance(3);
        if (invoice.id() == 0)
            invoice.set(Poh1::mena, foreign ? "EUR" : "CZK");
        if (invoice[Poh1::mena] == "EUR")
            invoice.set(Poh1::kurz, Decimal::fromScaled(24000 + below(999), 3));
        invoice.set(Poh1::radkycizi, chance(2)).set(Poh1::vicesazeb, chance(2));
        invoice.set(Poh1::prirazkat, chance(2) ? "ABSP" : "PROP").set(Poh1::prirazkapr, -below(20));
        const Decimal advance = chance(3) ? amount() : 0;
        invoice.set(Poh1::zaloha22c, advance).set(Poh1::zaldan22c, vatOn(advance, 21)).set(Poh1::zaloha22, advance);

        // Rates that the invoice knows on its day: one that it does not know is refused by its checks.
        const QStringList codes{"21", "12", "0", "os", ""};
        Records rows;
        // Runs from the drawn number down to zero, which makes one to five rows and never an
        // invoice without any.
        for (int count = below(5); count >= 0; --count)
            rows.push_back(invoiceRow(amount(), codes[below(codes.size())]));
        if (saveInvoice(invoice, rows).outcome == PostingResult::Written)
            expectPostedWhole(invoice);
        return invoice;
    }

    void expectPostedWhole(const Record& document)
    {
        EXPECT_EQ(sum(journalLinesOf(company, document), field::kcs), document[field::kcs]);
    }

    void correct(const Record& invoice)
    {
        // Shifts one drawn journal line by a drawn amount, writes the lines back, and then draws
        // whether the posting is approved. The journal must have lines, or there is none to draw.
        Records lines = journalLinesOf(company, invoice);
        lines[below(lines.size())].add(field::kcs, amount());
        replaceJournalLines(company, invoice, lines);
        setApproved(company, journalOf(company, invoice).documents, invoice[Poh1::id_denik], chance(2));
    }

    void pay(PayingDocument& payment)
    {
        // The last row may be dropped, but one is added right after, so the list is not empty when
        // front() is marked below. With the drop, a saved payment can swap one invoice for
        // another.
        if (!payment.rows.empty() && chance(2))
            payment.rows.pop_back();
        payment.rows.push_back(rowPaying(anyInvoice(), amount()));
        payment.rows.front().set(field::sparovano, !chance(4));
        savePayment(payment);
        expectPostedWhole(payment.head);
    }

    void withdrawLast()
    {
        // Reached only when m_payments has a member, since step() pays instead when it is empty.
        deletePayment(m_payments.back());
        m_payments.pop_back();
    }

    std::mt19937 m_random;
    Records m_invoices;
    std::vector<PayingDocument> m_payments;
};

TEST(Invariants, HoldThroughRandomWorkInBothEditions)
{
    for (const auto edition : {TestCompany::FullBooks, TestCompany::TaxRecords}) {
        RandomWork work(edition, 2026 + edition);
        for (int step = 1; step <= 200; ++step) {
            work.step();
            // A breach seen at step 40 arose in steps 21 to 40, as the check at step 20 had
            // passed.
            if (step % 20 == 0) {
                ASSERT_EQ(work.breaches(), "") << "edition " << edition << ", step " << step;
            }
        }
    }
}

TEST(Invariants, HoldWhicheverStatementOfASaveFails)
{
    Bookkeeper books;
    Record invoice = books.newInvoice();
    books.saveInvoice(invoice, {books.invoiceRow(1000)});
    PayingDocument payment = books.newPayment();
    payment.rows = {books.rowPaying(invoice, 1210)};

    failEachStatement(
        books.db, [&] { books.savePayment(payment); },
        [&] {
            // After a failed save the payment in memory must still be without an id, the invoice
            // unchanged and the balance of 311000 at the invoice's 1000 + 210, otherwise the next
            // attempt would start from half a save.
            ASSERT_EQ(payment.head.id(), 0);
            ASSERT_EQ(books.stored(invoice), invoice);
            ASSERT_EQ(najdiucet(books.company, "311000", "").value()[Uct1::zustatek], 1210);
        });
    // The failed attempts used up no document number: the payment that was finally saved is still
    // the first.
    EXPECT_TRUE(payment.head[field::doklad].endsWith("001"));
    EXPECT_EQ(books.breaches(), "");
}

TEST(Invariants, NoticeEachKindOfDamage)
{
    Bookkeeper books;
    Record invoice = books.newInvoice();
    books.saveInvoice(invoice, {books.invoiceRow(1000)});
    PayingDocument payment = books.newPayment();
    payment.rows = {books.rowPaying(invoice, 100)};
    books.savePayment(payment);

    // Writes the damage to every record of the table and leaves the transaction uncommitted, so it
    // is undone at the end of the call and the next damage starts from consistent books.
    const auto expectNoticed = [&](const Table& table, const Assignment& damage, const char* breach) {
        Transaction rolledBack(books.db);
        books.db.update(table, {damage});
        EXPECT_TRUE(books.breaches().contains(breach)) << breach;
    };
    // 1000 of base and 1 of tax make 1001, while castka still holds 1210.
    expectNoticed(Poh1::table(), {Poh1::dan22c, 1}, "castka is 1210, but should be 1001");
    expectNoticed(Poh1::table(), {Poh1::id_denik, 999}, "its journal document is missing");
    expectNoticed(Poh1::table(), {Poh1::id_denik, 0}, "does not point to it");
    expectNoticed(Poh1::table(), {Poh1::id_denik, payment.head[field::id_denik]}, "belongs to another document");
    expectNoticed(Uct2::table(), {Uct2::obdobi, "04"}, "md04 is 0, but should be 1210");
    // A journal document a crown off its lines, as a posting whose save did not check it would leave.
    expectNoticed(Uct2::table(), {Uct2::kcs, Uct2::kcs + 1}, "the lines of its journal document add up to 1210");
    // A journal document whose amount and lines are both a crown off the invoice's, which its own lines still make.
    {
        Transaction rolledBack(books.db);
        const Id posting = books.stored(invoice)[Poh1::id_denik];
        books.db.update(Uct2::id == posting, {{Uct2::kcs, Uct2::kcs + 1}});
        const Id line = books.db.rowsOf(Uct2r::table(), posting).front().id();
        books.db.update(Uct2r::id == line, {{Uct2r::kcs, Uct2r::kcs + 1}});
        EXPECT_TRUE(books.breaches().contains("its journal document's amount is 1211, but the document's is 1210"))
            << books.breaches().toStdString();
    }
    // Its base line a crown less and its VAT line a crown more: the amount and the sum stand, the VAT does not.
    {
        Transaction rolledBack(books.db);
        const Records lines = books.db.rowsOf(Uct2r::table(), books.stored(invoice)[Poh1::id_denik]);
        // 999 + 211 is still 1210, so a check of sums alone would pass this; the lines have to be
        // compared with those that the invoice makes.
        for (const Record& line : lines)
            books.db.update(Uct2r::id == line.id(), {{Uct2r::kcs, Uct2r::kcs + (line[Uct2r::d] == "343021" ? 1 : -1)}});
        EXPECT_TRUE(books.breaches().contains("are not the amounts that it posts")) << books.breaches().toStdString();
    }
    // A partner's usable credit that no save moved since his last recomputation, as a save that left out its move
    // would leave it.
    {
        Transaction rolledBack(books.db);
        recomputeDebts(books.company, books.company.workingDate());
        EXPECT_EQ(books.breaches(), "");
        books.db.update(Cisico::table(), {{Cisico::kredityp, Cisico::kredityp + 1}});
        EXPECT_TRUE(books.breaches().contains("kredityp is")) << books.breaches().toStdString();
    }
    expectNoticed(Poh1p::table(), {Poh1p::zaplkcs, 1}, "zaplkcs is 100, but should be 1");
    expectNoticed(Uct5r::table(), {Uct5r::id_plat, 0}, "has no payment");
    {
        Transaction rolledBack(books.db);
        books.db.remove(Uct1::ucet == "602000");
        EXPECT_TRUE(books.breaches().contains("account 602000: has no record in the accounts file"));
    }
    // Stays in the books, unlike the damage above, and so has to come last.
    books.db.insert(books.newInvoice().copy(invoice, {Poh1::doklad}));
    EXPECT_TRUE(books.breaches().contains("given more than once"));
}

} // namespace
} // namespace kolt

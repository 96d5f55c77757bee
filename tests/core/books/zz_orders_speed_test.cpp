/*
 * Times the payment order path over a large set of invoices: choosing the candidates, writing
 * orders from them, and exporting a batch to a home banking file in two formats. Each stage feeds
 * the next, from selected records to marked documents to stored orders to the batch. The figures
 * go to standard output and no expectation is checked, so a slow run does not fail.
 */
#include "books/fields.h"
#include "books/payments/home_banking.h"
#include "books/payments/payment_orders.h"
#include "schema/bank.h"
#include "schema/partners.h"
#include "schema/payables.h"
#include "schema/payment_orders.h"
#include "support/test_company.h"
#include "support/testing.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace kolt {
TEST(OrdersSpeed, Measure)
{
    TestCompany test;
    Database& db = test.db;
    db.update(Query(Banucty::table()), {{Banucty::ucet, QString("2501129872/2010")}, {Banucty::mena, QString("CZK")}});
    {
        // One transaction holds all 200,000 inserts. It is committed before the timer starts, so
        // filling the table is in none of the figures.
        Transaction t(db);
        for (int i = 0; i < 200000; ++i) {
            Record invoice(Zav1::table());
            // True for 0, 20, 40 and so on, which leaves 10,000 of the 200,000 invoices with
            // nothing paid.
            const bool unpaid = i % 20 == 0;
            invoice.set(Zav1::doklad, QString::number(i))
                .set(Zav1::variabil, QString::number(i))
                .set(Zav1::icodod, "25063677");
            invoice.set(Zav1::nazdod, "Alfa").set(Zav1::mena, "CZK").set(Zav1::castka, 1000).set(Zav1::kcs, 1000);
            invoice.set(Zav1::zaplcastka, unpaid ? 0 : 1000).set(Zav1::zaplaceno, !unpaid);
            invoice.set(Zav1::ucet, "19-2000145399/0800");
            db.insert(invoice);
        }
        t.commit();
    }
    const OrderSource& source = *orderSourceOf("zav1_uhr");
    QElapsedTimer timer;
    timer.start();
    const Records candidates = db.select(Query(Zav1::table()).where(orderCandidates(test.company, source)));
    // restart() returns the elapsed time and begins again from zero, so each figure covers only
    // the work since the previous one.
    const qint64 read = timer.restart();
    std::vector<MarkedDocument> marked;
    for (const Record& c : candidates)
        marked.push_back({c.id(), amountToPay(source, c)});
    const Ids orders = writePaymentOrders(test.company, source, marked, {});
    const qint64 written = timer.restart();
    HomeBankingBatch batch{.account = *ownAccountOf(test.company, "1", true),
                           .due = Date(2026, 3, 12),
                           .clientName = "X",
                           .created = DateTime(Date(2026, 3, 10))};
    // Read after the restart, so the abo figure includes loading these orders, while the pain
    // figure covers only the second write.
    batch.orders = db.select(Query(Banprik::table()).limit(5000));
    QTemporaryDir dir;
    writeHomeBankingFile(test.company, dir.path(), batch);
    const qint64 abo = timer.restart();
    batch.account.homeformat = 2;
    writeHomeBankingFile(test.company, dir.path(), batch);
    const qint64 pain = timer.restart();
    std::cout << "candidates " << candidates.size() << " read_ms " << read << " write_orders_ms " << written
              << " abo5000_ms " << abo << " pain5000_ms " << pain << std::endl;
}
} // namespace kolt

/*
 * Tests recomputeDebts, which rebuilds a partner's debt and credit totals from the open documents
 * of the receivable and payable registers. Documents find their partner by the ico they share with
 * the Cisico record. The first test then pays each document through ZapisKreditPoh and expects the
 * credit to come back to its full amount, so the two computations must agree on which documents
 * draw credit. The second checks the totals from the older foreign registers and the order of the
 * progress steps.
 */
#include "books/fields.h"
#include "books/partners/debts.h"
#include "books/payments/credit.h"
#include "company/keys/receivables.h"
#include "schema/foreign_invoices.h"
#include "schema/invoices.h"
#include "schema/other_debts.h"
#include "schema/partners.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

// The recomputation draws a partner's credit by the rule by which a payment returns it: once paid, every receivable
// has given back exactly what it drew, whether the setting counts all of them or the overdue ones alone.
TEST(PartnerDebts, ARecomputedCreditIsReturnedInFullByThePayments)
{
    for (const bool overdueOnly : {false, true}) {
        SCOPED_TRACE(overdueOnly);
        TestCompany office;
        office.company.oFConfig.set(lVrkObjKrPoSplat, overdueOnly);
        office.db.insert(Record(Cisico::table()).set(Cisico::ico, "7").set(Cisico::kredityc, 1000));
        const Date day(2026, 3, 10);
        const auto debt = [&](const Table& table, const Column<QString>& ico, int kcs, Date due) {
            return office.db.get(
                table, office.db.insert(Record(table).set(ico, "7").set(field::kcs, kcs).set(field::splatnost, due)));
        };
        // With 10 March as the day, the 100 is one day overdue, the 200 falls due on the day
        // itself and the 400 is long overdue. Counting all of them leaves 1000 - 700 = 300 of
        // credit. Counting the overdue ones leaves 1000 - 500 = 500, so a document due on the day
        // is not yet overdue.
        const Records open{debt(Poh1::table(), Poh1::icoodb, 100, Date(2026, 3, 9)),
                           debt(Poh1::table(), Poh1::icoodb, 200, day),
                           debt(Poh2::table(), Poh2::ico, 400, Date(2026, 1, 1))};
        Transaction transaction(office.db);
        recomputeDebts(office.company, day);
        EXPECT_EQ(office.db.first(Cisico::ico == "7").value()[Cisico::kredityp], overdueOnly ? 500 : 300);
        for (const Record& document : open) {
            Record paid = document;
            paid.set(field::zaplkcs, document[field::kcs]).set(field::zaplaceno, true);
            // The payment is told as the document before and after it, and the credit returned
            // follows from the difference between the two.
            AppKody::ZapisKreditPoh(office.company, document, paid);
        }
        EXPECT_EQ(office.db.first(Cisico::ico == "7").value()[Cisico::kredityp], 1000);
        transaction.commit();
    }
}

// The older foreign registers count among the invoices, each read right after its current counterpart.
TEST(PartnerDebts, TheOlderForeignInvoicesAreDebtsToo)
{
    TestCompany office;
    office.db.insert(Record(Cisico::table()).set(Cisico::ico, "7").set(Cisico::kredityc, 1000));
    const Date day(2026, 3, 10);
    office.db.insert(Record(Poh1_z::table())
                         .set(Poh1_z::icoodb, "7")
                         .set(field::kcs, 300)
                         .set(field::zaplkcs, 100)
                         .set(field::splatnost, Date(2026, 3, 1))
                         .set(field::vystavena, Date(2026, 2, 1)));
    office.db.insert(Record(Zav1_z::table())
                         .set(Zav1_z::icodod, "7")
                         .set(field::kcs, 50)
                         .set(field::splatnost, Date(2026, 4, 1))
                         .set(Zav1_z::dosla, Date(2026, 2, 20)));
    QStringList steps;
    Transaction transaction(office.db);
    recomputeDebts(office.company, day, [&](const QString& step) { steps << step; });
    transaction.commit();
    const Record partner = office.db.first(Cisico::ico == "7").value();
    // The receivable has 300 - 100 = 200 left and is past its due date, so it counts in both
    // receivable totals; the payable of 50 is due in April and stays out of the overdue one. The
    // balance is 200 - 50 = 150, the credit 1000 - 200 = 800, and the last contact is the later of
    // the two document dates.
    EXPECT_EQ(partner[Cisico::pohledavkc], 200);
    EXPECT_EQ(partner[Cisico::pohledavkp], 200);
    EXPECT_EQ(partner[Cisico::zavazkyc], 50);
    EXPECT_EQ(partner[Cisico::zavazkyp], 0);
    EXPECT_EQ(partner[Cisico::dluzi], 150);
    EXPECT_EQ(partner[Cisico::kredityp], 800);
    EXPECT_EQ(partner[Cisico::poslstyk], Date(2026, 2, 20));
    // A step is announced for each register even when it holds no documents, as the other
    // receivables and payables here.
    EXPECT_EQ(steps,
              (QStringList{"Nuluji dosud zapsané dluhy...", "Načítám údaje z vydaných faktur...",
                           "Načítám údaje z vydaných zahraničních faktur...", "Načítám údaje z ostatních pohledávek...",
                           "Načítám údaje z přijatých faktur...", "Načítám údaje z přijatých zahraničních faktur...",
                           "Načítám údaje z ostatních závazků..."}));
}

} // namespace
} // namespace kolt

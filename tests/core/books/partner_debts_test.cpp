#include "books/fields.h"
#include "books/partners/debts.h"
#include "books/payments/credit.h"
#include "company/keys/receivables.h"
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
        const Records open{debt(Poh1::table(), Poh1::icoodb, 100, Date(2026, 3, 9)),
                           debt(Poh1::table(), Poh1::icoodb, 200, day),
                           debt(Poh2::table(), Poh2::ico, 400, Date(2026, 1, 1))};
        Transaction transaction(office.db);
        recomputeDebts(office.company, day);
        EXPECT_EQ(office.db.first(Cisico::ico == "7").value()[Cisico::kredityp], overdueOnly ? 500 : 300);
        for (const Record& document : open) {
            Record paid = document;
            paid.set(field::zaplkcs, document[field::kcs]).set(field::zaplaceno, true);
            AppKody::ZapisKreditPoh(office.company, document, paid);
        }
        EXPECT_EQ(office.db.first(Cisico::ico == "7").value()[Cisico::kredityp], 1000);
        transaction.commit();
    }
}

} // namespace
} // namespace kolt

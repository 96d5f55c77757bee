/*
 * Checks that marking goods receipts as paid writes the cash document's number, the paid sum and
 * the paid flag to the receipts that its items name, and that items count as carrying receipts
 * once one of them names a receipt.
 */
#include "books/stock/goods_receipts.h"
#include "schema/cash.h"
#include "schema/stock.h"
#include "support/test_company.h"
#include "support/testing.h"

namespace kolt {
namespace {

using N = Sklpoh;

struct GoodsReceipts : TestCompany, testing::Test {
    void receipt(const QString& number, const QString& direction = "P")
    {
        db.insert(Record(N::table()).set(N::doklad, number).set(N::pv, direction));
    }

    static Record item(const QString& receipt, const Decimal& basic, const Decimal& reduced)
    {
        return Record(Pokladr::table())
            .set(Pokladr::prijemka, receipt)
            .set(Pokladr::zaklad22, basic)
            .set(Pokladr::zaklad5, reduced)
            .set(Pokladr::dan22, basic * Decimal(21) / Decimal(100));
    }
};

TEST_F(GoodsReceipts, EachReceiptIsPaidWithTheBasesOfItsOwnItem)
{
    receipt("PR1");
    receipt("PR2");
    receipt("PR1", "V"); // an issue note of the same number stays as it is
    const Record document = Record(Poklad::table()).set(Poklad::doklad, "P2600001");
    // PR1 gets 400 + 100 = 500, so the tax of 84 on its item stays out of the sum. PR9 matches no
    // stored receipt and the last item names none; neither may touch a row or stop the others.
    markReceiptsPaid(db, document, {item("PR1", 400, 100), item("PR2", 50, 0), item("PR9", 7, 0), item("", 1, 0)});
    QStringList marked;
    for (const Record& each : db.select(Query(N::table()).orderBy(idColumn)))
        marked << each[N::doklad] + " " + each[N::pv] + " " + each[N::dokl_pok] + " " + each[N::fakkc].toString() +
                      (each[N::vyfaktur] ? " paid" : "");
    EXPECT_EQ(marked, QStringList({"PR1 P P2600001 500 paid", "PR2 P P2600001 50 paid", "PR1 V  0"}));
    EXPECT_TRUE(carriesGoodsReceipts({item("", 1, 0), item("PR2", 1, 0)}));
    EXPECT_FALSE(carriesGoodsReceipts({item("", 1, 0)}));
}

} // namespace
} // namespace kolt

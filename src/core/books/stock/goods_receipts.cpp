/*
 * Ties the items of a cash document to goods receipts by the number in their `prijemka` field. The
 * receipts are locked first and marked paid later; both steps find them through receiptOf, and
 * markReceiptsPaid takes no lock itself.
 */
#include "books/stock/goods_receipts.h"

#include "books/fields.h"
#include "books/vat/vat_slots.h"
#include "schema/stock.h"
#include "store/database.h"
#include "store/locks.h"

namespace kolt {

namespace {

using N = Sklpoh;

const Column<QString> receiptOfItem{"prijemka"};

// The lowest id wins where several receipts bear one number, so that locking and marking settle on
// the same record.
std::optional<Record> receiptOf(Database& db, const QString& number)
{
    return db.first(Query(N::table()).where(N::doklad == number && N::pv == QString("P")).orderBy(idColumn));
}

} // namespace

Filter receiptsToPay()
{
    return N::pv == QString("P") && N::dokl_pok == QString() && !Filter(N::vyfaktur);
}

bool carriesGoodsReceipts(const Records& items)
{
    return std::ranges::any_of(items, [](const Record& item) { return !item[receiptOfItem].isEmpty(); });
}

void lockGoodsReceipts(Database& db, Locks& locks, const Records& items)
{
    for (const Record& item : items)
        if (const QString number = item[receiptOfItem]; !number.isEmpty())
            if (const std::optional<Record> receipt = receiptOf(db, number))
                locks.record(N::table(), receipt->id(), "Příjemka " + number);
}

void markReceiptsPaid(Database& db, const Record& document, const Records& items)
{
    for (const Record& item : items) {
        const QString number = item[receiptOfItem];
        if (number.isEmpty())
            continue;
        // `fakkc` is replaced, not added to, by the sum of the item's bases in home currency,
        // without tax.
        if (const std::optional<Record> receipt = receiptOf(db, number))
            db.update(N::id == receipt->id(), {{N::fakkc, sum(inHomeCurrency.base.read(item))},
                                               {N::dokl_pok, document[field::doklad]},
                                               {N::vyfaktur, true}});
    }
}

} // namespace kolt

// The load of a goods receipt into an item of a cash expenditure.

#include "app/lookup.h"
#include "books/currency.h"
#include "books/money/goods_rows.h"
#include "books/money/money_document.h"
#include "books/stock/goods_receipts.h"
#include "books/totals/document_totals.h"
#include "cash/book/editor.h"
#include "schema/cash.h"
#include "schema/partners.h"
#include "schema/stock.h"

namespace kolt {

namespace {

using N = Sklpoh;
using NR = Sklpohr;

const QString title = "Pokladní deník";
const QString mixed = "Nelze kombinovat úhradu závazků s načtením příjemky!";

} // namespace

bool frmPoklad::mayPayDocuments()
{
    // Counterpart of the check in loadGoodsReceipt(): whichever comes first, a payment or a goods
    // receipt, shuts out the other.
    if (!carriesGoodsReceipts(items.records))
        return true;
    oMsg.Vystraha(mixed, title);
    return false;
}

void frmPoklad::loadGoodsReceipt()
{
    if (items.isEmpty() || !isExpenditure())
        return;
    if (std::ranges::any_of(items.records, paysDocument))
        return oMsg.Vystraha(mixed, title);
    const std::optional<Record> picked =
        pickRecord(oApp, {.window = "SklPri", .key = N::doklad, .tooltip = "Příjemky", .filter = receiptsToPay()}, {});
    if (!picked)
        return;
    const Record receipt = db.get(N::table(), picked->id());
    Record& item = *items.current();
    const Id itemId = item.id();
    // Another receipt that the item carried gives way to this one.
    if (const QString former = item[Pokladr::prijemka]; !former.isEmpty())
        std::erase_if(goodsRows.records, [&](const Record& row) {
            // Both conditions are needed: rows of other items stay, and so do rows of this item
            // that did not come from the former receipt.
            return row[Pokladrr::id_hlavar] == itemId && row[Pokladrr::prijemka] == former;
        });
    // Runs after the removal above, so picking the same receipt again replaces its rows instead of
    // doubling them.
    for (const Record& receiptRow : db.rowsOf(NR::table(), receipt.id()))
        goodsRows.append(goodsRowOfReceipt(document(), receipt, receiptRow, itemId));

    Records own;
    for (const Record& row : goodsRows.records)
        if (row[Pokladrr::id_hlavar] == itemId)
            own.push_back(row);
    // The totals cover all goods rows of the item, not just the loaded ones. They must be applied
    // before the next line, which copies the resulting amount into pcastka.
    applyTotals(item, goodsRowsTotals(document(), own));
    item.set(Pokladr::pmena, header[field::mena]).set(Pokladr::pcastka, item[Pokladr::castka]);
    item.set(Pokladr::prijemka, receipt[N::doklad])
        .set(field::ico, receipt[N::ico])
        .setCut(Pokladr::kdo, receipt[N::firma]); // the item keeps the start of the supplier's name
    // A partner already in the header is kept. An ico that the partners table lacks is still taken
    // over, but without dic and name.
    if (header[field::ico].isEmpty() && !receipt[N::ico].isEmpty()) {
        header.set(field::ico, receipt[N::ico]);
        if (const std::optional<Record> partner = db.first(Cisico::ico == receipt[N::ico]))
            header.set(Poklad::dic, (*partner)[Cisico::dic]).set(Poklad::kdo, (*partner)[Cisico::nazev]);
    }
    rowChanged();
}

} // namespace kolt

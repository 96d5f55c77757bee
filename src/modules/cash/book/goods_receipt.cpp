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

/// A row of the receipt as a goods row of the item, in the document's currency; the receipt's accounts are not taken
/// over.
Record goodsRowOf(MoneyDocument document, const Record& receipt, const Record& receiptRow, Id item)
{
    Company& company = document.company;
    const Record& header = document.header;
    Decimal amount = receiptRow[NR::kcrad];
    const QString currency = receipt[N::mena].trimmed();
    if (currency != header[field::mena] && isHomeCurrency(company, currency.isEmpty() ? QString("CZK") : currency))
        amount = AppKody::Castka_Kc_Cizi(company, amount, header[field::mena], header[field::kurz]).rounded();
    const Decimal quantity = receiptRow[NR::pocetpj];
    Record row(Pokladrr::table());
    row.set(idColumn, company.oUniq.Nove_ID(Pokladrr::table()))
        .set(Pokladrr::id_hlava, header.id())
        .set(Pokladrr::id_hlavar, item)
        .set(Pokladrr::typ, receiptRow[NR::typ] == TypKarty::Text ? 0 : 1)
        .set(Pokladrr::sklad, receiptRow[NR::sklad])
        .set(Pokladrr::oznaceni, receiptRow[NR::oznaceni])
        .setCut(Pokladrr::nazev, receiptRow[NR::nazevz]) // the cash row keeps the start of the item's name
        .set(Pokladrr::mjn, receiptRow[NR::mjp])
        .set(Pokladrr::pocetnj, quantity)
        .set(Pokladrr::cenanj, quantity.isZero() ? amount : amount / quantity)
        .set(Pokladrr::dan, receiptRow[NR::dan])
        .set(Pokladrr::cenarad, amount)
        .set(Pokladrr::kcrad, exchangeOf(company, header).toHome(amount).rounded())
        .set(Pokladrr::prijemka, receipt[N::doklad])
        .set(Pokladrr::objednavka, receiptRow[NR::objednavka])
        .set(Pokladrr::sn, receiptRow[NR::sn])
        .set(Pokladrr::predapo, receiptRow[NR::kn])
        .set(Pokladrr::stredisko, receiptRow[NR::stredisko])
        .set(Pokladrr::zakazka, receiptRow[NR::zakazka])
        .set(Pokladrr::aktivita, receiptRow[NR::aktivita])
        .set(Pokladrr::poznamka, receiptRow[NR::poznamka]);
    return row;
}

} // namespace

bool frmPoklad::mayPayDocuments()
{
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
            return row[Pokladrr::id_hlavar] == itemId && row[Pokladrr::prijemka] == former;
        });
    for (const Record& receiptRow : db.rowsOf(NR::table(), receipt.id()))
        goodsRows.append(goodsRowOf(document(), receipt, receiptRow, itemId));

    Records own;
    for (const Record& row : goodsRows.records)
        if (row[Pokladrr::id_hlavar] == itemId)
            own.push_back(row);
    applyTotals(item, goodsRowsTotals(document(), own));
    item.set(Pokladr::pmena, header[field::mena]).set(Pokladr::pcastka, item[Pokladr::castka]);
    item.set(Pokladr::prijemka, receipt[N::doklad])
        .set(field::ico, receipt[N::ico])
        .setCut(Pokladr::kdo, receipt[N::firma]); // the item keeps the start of the supplier's name
    if (header[field::ico].isEmpty() && !receipt[N::ico].isEmpty()) {
        header.set(field::ico, receipt[N::ico]);
        if (const std::optional<Record> partner = db.first(Cisico::ico == receipt[N::ico]))
            header.set(Poklad::dic, (*partner)[Cisico::dic]).set(Poklad::kdo, (*partner)[Cisico::nazev]);
    }
    rowChanged();
}

} // namespace kolt

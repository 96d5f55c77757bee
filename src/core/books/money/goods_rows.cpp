/*
 * Fills and recalculates the goods rows of a cash document in memory, and adds them up by VAT
 * rate; writing a row is left to the caller. In each row cenarad is the total in the document's
 * currency and kcrad the same total in the home currency, converted at the exchange that the
 * header gives. VAT rates are those of the header's uskut date, for the totals, for the check of a
 * row's rate and for the rate that a new row starts with.
 */
#include "books/money/goods_rows.h"

#include "books/currency.h"
#include "books/money/amounts.h"
#include "books/vat/vat_rates.h"
#include "company/company.h"
#include "company/keys/rounding.h"
#include "schema/cash.h"
#include "schema/stock.h"

namespace kolt {

namespace {

Decimal toHome(MoneyDocument document, const Decimal& amount)
{
    return exchangeOf(document.company, document.header).toHome(amount);
}

} // namespace

Totals goodsRowsTotals(MoneyDocument document, const Records& goodsRows)
{
    std::vector<TotalsRow> rows;
    for (const Record& row : goodsRows)
        rows.push_back({VatCode::parse(row[Pokladrr::dan]), row[Pokladrr::cenarad], true});
    // cenarad is kept in the document's currency, so one flag tells both that the document is
    // foreign and that the row amounts are.
    const bool foreign = document.isForeign();
    return computeTotals(rows, {
                                   .rates = ratesOf(document.company, document.header, document.header[field::uskut]),
                                   .taxed = pocdan(document.header),
                                   .foreign = foreign,
                                   .rowsInForeign = foreign,
                                   .exchange = exchangeOf(document.company, document.header),
                                   .tax = TaxRule::ofCompany(document.company),
                               });
}

void goodsAmountChanged(MoneyDocument document, Record& row, const AnyColumn& column)
{
    const Decimal quantity = row[Pokladrr::pocetnj];
    // A division needs a quantity: a total of 100 for 4 pieces gives a unit price of 25, while a
    // row without a quantity keeps the unit price it has. A change of anything but the two totals
    // works out cenarad afresh, so 3 pieces at 33.333 make 99.999, rounded to 100.00.
    if (column.sameName(Pokladrr::cenarad) && !quantity.isZero())
        row.set(Pokladrr::cenanj, row[Pokladrr::cenarad] / quantity);
    else if (!column.sameName(Pokladrr::cenarad) && !column.sameName(Pokladrr::kcrad))
        row.set(Pokladrr::cenarad, (quantity * row[Pokladrr::cenanj]).rounded(2));
    // Must follow the step above, since it converts the cenarad settled there. A typed kcrad stays
    // as typed, and becomes cenarad as well only where the document is in the home currency.
    if (!column.sameName(Pokladrr::kcrad))
        row.set(Pokladrr::kcrad, toHome(document, row[Pokladrr::cenarad]).rounded(2));
    else if (!document.isForeign())
        row.set(Pokladrr::cenarad, row[Pokladrr::kcrad]);
}

bool hasAllowedRate(MoneyDocument document, const Record& row)
{
    const VatCode code = VatCode::parse(row[Pokladrr::dan]);
    return code.isExempt() || code.isBlank() ||
           ratesOf(document.company, document.header, document.header[field::uskut]).admits(code);
}

void completeGoodsRow(MoneyDocument document, const Records& goodsRows, Record& row, Id item)
{
    const Record& header = document.header;
    row.set(Pokladrr::id_hlavar, item).set(Pokladrr::typ, 1);
    row.set(Pokladrr::sklad, header[Poklad::sklad]);
    // Searched from the end, so the nearest row with a warehouse replaces the header's one set
    // above. The row itself may already be among goodsRows, hence the comparison of ids.
    for (auto earlier = goodsRows.rbegin(); earlier != goodsRows.rend(); ++earlier)
        if (!(*earlier)[Pokladrr::sklad].isEmpty() && earlier->id() != row.id()) {
            row.set(Pokladrr::sklad, (*earlier)[Pokladrr::sklad]);
            break;
        }
    // Ends as the last row other than this one; the header's cost objects are used only if there
    // is no such row.
    const Record* before = nullptr;
    for (const Record& other : goodsRows)
        if (other.id() != row.id())
            before = &other;
    if (before)
        row.copy(*before, {Pokladrr::stredisko, Pokladrr::aktivita, Pokladrr::zakazka});
    else
        row.set(Pokladrr::stredisko, header[Poklad::stred])
            .set(Pokladrr::aktivita, header[Poklad::aktivita])
            .set(Pokladrr::zakazka, header[Poklad::zakazka]);
    row.set(Pokladrr::dan, AppKody::dph2str(ratesOn(document.company, header[field::uskut])[Slot::Basic]));
}

Record goodsRowOfReceipt(MoneyDocument document, const Record& receipt, const Record& receiptRow, Id item)
{
    Company& company = document.company;
    const Record& header = document.header;
    Decimal amount = receiptRow[Sklpohr::kcrad];
    const QString currency = receipt[Sklpoh::mena].trimmed();
    // A blank currency on the receipt counts as CZK. The amount is converted, at the header's
    // currency and rate, only when the receipt is in the home currency and its code differs from
    // the header's.
    if (currency != header[field::mena] && isHomeCurrency(company, currency.isEmpty() ? QString("CZK") : currency))
        amount = AppKody::Castka_Kc_Cizi(company, amount, header[field::mena], header[field::kurz]).rounded();
    const Decimal quantity = receiptRow[Sklpohr::pocetpj];
    Record row(Pokladrr::table());
    row.set(idColumn, company.oUniq.Nove_ID(Pokladrr::table()))
        .set(Pokladrr::id_hlava, header.id())
        .set(Pokladrr::id_hlavar, item)
        .set(Pokladrr::typ, receiptRow[Sklpohr::typ] == TypKarty::Text ? 0 : 1)
        .set(Pokladrr::sklad, receiptRow[Sklpohr::sklad])
        .set(Pokladrr::oznaceni, receiptRow[Sklpohr::oznaceni])
        .setCut(Pokladrr::nazev, receiptRow[Sklpohr::nazevz]) // the cash row keeps the start of the item's name
        .set(Pokladrr::mjn, receiptRow[Sklpohr::mjp])
        .set(Pokladrr::pocetnj, quantity)
        .set(Pokladrr::cenanj, quantity.isZero() ? amount : amount / quantity)
        .set(Pokladrr::dan, receiptRow[Sklpohr::dan])
        .set(Pokladrr::cenarad, amount)
        .set(Pokladrr::kcrad, exchangeOf(company, header).toHome(amount).rounded())
        .set(Pokladrr::prijemka, receipt[Sklpoh::doklad])
        .set(Pokladrr::objednavka, receiptRow[Sklpohr::objednavka])
        .set(Pokladrr::sn, receiptRow[Sklpohr::sn])
        .set(Pokladrr::predapo, receiptRow[Sklpohr::kn])
        .set(Pokladrr::stredisko, receiptRow[Sklpohr::stredisko])
        .set(Pokladrr::zakazka, receiptRow[Sklpohr::zakazka])
        .set(Pokladrr::aktivita, receiptRow[Sklpohr::aktivita])
        .set(Pokladrr::poznamka, receiptRow[Sklpohr::poznamka]);
    return row;
}

} // namespace kolt

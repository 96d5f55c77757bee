/*
 * Fills invoice rows from a stock card or a small price list item and prices them. takeItem copies
 * the item's fields and then calls DejCenuPJ, which picks a price through priceOf and has
 * DejCenuPJS recompute the row. The row keeps the item's id and a mark in typceny, and itemOf
 * needs both to find the item again. clearItem empties these fields and recomputes the row without
 * them.
 */
#include "invoices/issued/rows/pricing.h"

#include "books/currency.h"
#include "books/vat_rates.h"
#include "company/company.h"
#include "invoices/issued/rows/amounts.h"
#include "schema/code_lists.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "schema/stock.h"

namespace kolt {
namespace {

using R = Poh1r;

/// The value of `typceny` on a row priced from the small price list.
constexpr const char* fromPriceList = "C";

bool isCard(const Record& item)
{
    return item.table() == Sklkarta::table();
}

// Runs after takeItem has set the accounts md and d, because a document kind flagged notkont
// clears them again. The emptied typceny is what sends itemOf to the stock cards.
void takeCardData(Database& db, const Record& header, Record& row, const Record& card)
{
    row.copy(card, {R::nazev, R::sklad, R::cenapj0, R::spotdanpj, R::phe, R::poznamka});
    row.set(R::predapo, card[Sklkarta::kn]).set(R::typceny, "");
    row.set(R::zamezslevu, db.value(Ciszbo::zamezslevu, Ciszbo::skuzbo == card[Sklkarta::skuzbo]).flag());
    if (db.value(Cisdokl::notkont, Cisdokl::druh == header[Poh1::druh]).flag())
        row.clear({R::md, R::d});
}

} // namespace

Decimal priceOf(const Record& item, const PriceWanted& wanted)
{
    // The column name is put together from the parts wanted: group "2" with VAT in foreign
    // currency reads cenapj2dc. A column that the table lacks counts as a zero price.
    const auto stored = [&](bool withVat) {
        const QString name = "cenapj" + wanted.group + (withVat ? "d" : "") + (wanted.inCurrency ? "c" : "");
        const ColumnInfo* field = item.table().find(name);
        return field ? item.value(field->column).number() : Decimal();
    };
    // Zero means that this price was not entered, so the other one is converted: 100 without VAT
    // at 21 % gives 121 with it.
    if (const Decimal price = stored(wanted.withVat); !price.isZero())
        return price;
    const Decimal other = stored(!wanted.withVat);
    const Decimal rate = AppKody::dph2val(item[Sklkarta::dph]);
    return (wanted.withVat ? other + vatOn(other, rate) : other - vatWithin(other, rate)).rounded(4);
}

QString DejCenSku(Company& company, const Record& header)
{
    QString group = header[Poh1::censkup];
    if (group.isEmpty() && !header[Poh1::icoodb].isEmpty())
        group = company.db.value(Cisico::censkup, Cisico::ico == header[Poh1::icoodb]).text();
    return group.isEmpty() ? "0" : group;
}

std::optional<Record> itemOf(Company& company, const Record& row)
{
    if (row[R::idkarta] == 0)
        return std::nullopt;
    // Ids are looked up within one table, so the row's mark or type has to decide which table its
    // id belongs to.
    const bool isListed = row[R::typceny] == fromPriceList || row[R::typ] == TypKarty::Cenik;
    return company.db.find(isListed ? Cenik::table() : Sklkarta::table(), row[R::idkarta]);
}

void DejCenuPJ(Company& company, const Record& header, Record& row, const Record& item, bool lCMzCZK)
{
    // Price list items have no groups; the empty string leaves the digit out of the column name.
    const QString group = isCard(item) ? DejCenSku(company, header) : QString();
    const auto price = [&](bool inCurrency) { return priceOf(item, {group, header[Poh1::lsdph], inCurrency}); };

    Decimal unitPrice;
    // Rows kept in the accounting currency take the stored price as it is. For foreign rows,
    // conversion goes before the card's own foreign price, which counts only if the card is in the
    // document's currency. If no branch applies, the price stays zero.
    if (!header[Poh1::radkycizi] || isHomeCurrency(company, header[Poh1::mena]))
        unitPrice = price(false);
    else if (lCMzCZK)
        unitPrice = exchangeOf(company, header).toForeign(price(false));
    else if (item[Sklkarta::mena] == header[Poh1::mena])
        unitPrice = price(true);
    row.set(R::censkup, group).set(R::cena, unitPrice).set(R::sleva, 0);
    DejCenuPJS(row, PriceSource::CenaPJ);
}

void takeItem(Company& company, const Record& header, Record& row, const Record& item, bool lCMzCZK)
{
    // The two tables name these fields alike.
    row.set(R::idkarta, item.id()).set(R::material, item[Cenik::oznaceni]).set(R::mer_jed, item[Cenik::mjp]);
    row.set(R::md, item[Cenik::predkmd]).set(R::d, item[Cenik::predkd]).set(R::dan, item[Cenik::dph]);
    row.set(R::typ, item[Cenik::typ]);
    // A row of type Text is treated as having no item, so an item with that type is entered as
    // goods or as a price list item.
    if (row[R::typ] == TypKarty::Text)
        row.set(R::typ, isCard(item) ? TypKarty::Zbozi : TypKarty::Cenik);
    if (isCard(item))
        takeCardData(company.db, header, row, item);
    else
        row.set(R::nazev, item[Cenik::nazevz]).set(R::predapo, item[Cenik::predapo]).set(R::typceny, fromPriceList);
    DejCenuPJ(company, header, row, item, lCMzCZK);
}

void clearItem(const Record& header, Record& row)
{
    row.clear({R::idkarta, R::typ, R::typceny, R::material, R::nazev, R::md, R::d, R::mer_jed, R::dan, R::phe});
    row.clear({R::poznamka, R::vydejka, R::objednavka, R::sn, R::ex, R::sarze, R::umisteni, R::expirace});
    row.clear({R::cenapj0, R::cena, R::cenapjs, R::pocet, R::spotdanpj, R::sleva, R::zamezslevu});
    // Warehouse and price group are not emptied but fall back to the header's values.
    row.copy(header, {R::sklad, R::censkup});
    DejCenuPJS(row, PriceSource::Pocet);
}

} // namespace kolt

/*
 * Fills invoice rows from a stock card or an item of the small price list, prices them, and
 * reprices all rows of a document. The item's table decides whether a price group applies, while
 * the header gives the group, the currency and the VAT mode. Pricing ends in DejCenuPJS, which
 * derives the discounted price and the amounts, so the row's type has to be set before it.
 * Repricing finds the item again through idkarta, typceny and typ, which filling leaves in the
 * row.
 */
#include "books/invoice/row_prices.h"

#include "books/currency.h"
#include "books/fields.h"
#include "books/invoice/profile.h"
#include "books/invoice/row_amounts.h"
#include "books/invoice/types.h"
#include "books/vat/vat_rates.h"
#include "company/company.h"
#include "company/keys/invoicing.h"
#include "schema/code_lists.h"
#include "schema/kinds.h"
#include "schema/partners.h"
#include "schema/stock.h"

namespace kolt {
namespace {

/// The value of `typceny` on a row priced from the small price list.
constexpr const char* fromPriceList = "C";

bool isCard(const Record& item)
{
    return item.table() == Sklkarta::table();
}

void takeCardData(Database& db, const Record& header, Record& row, const Record& card)
{
    row.copy(card, {field::nazev, field::sklad, field::cenapj0, field::spotdanpj, field::phe, field::poznamka});
    row.set(field::predapo, card[Sklkarta::kn]).set(field::typceny, "");
    row.set(field::zamezslevu, db.value(Ciszbo::zamezslevu, Ciszbo::skuzbo == card[Sklkarta::skuzbo]).flag());
    // Takes away the accounts that takeItem has set just before, so it has to run after them; rows
    // from the price list keep theirs.
    if (db.value(Cisdokl::notkont, Cisdokl::druh == header[field::druh]).flag())
        row.clear({field::md, field::d});
}

} // namespace

Decimal priceOf(const Record& item, const PriceWanted& wanted)
{
    // The column's name is put together from what is wanted: group 2 with VAT in the item's
    // currency reads cenapj2dc. A column that the table lacks counts as a zero price.
    const auto stored = [&](bool withVat) {
        const QString name = "cenapj" + wanted.group + (withVat ? "d" : "") + (wanted.inCurrency ? "c" : "");
        const ColumnInfo* field = item.table().find(name);
        return field ? item.value(field->column).number() : Decimal();
    };
    if (const Decimal price = stored(wanted.withVat); !price.isZero())
        return price;
    const Decimal other = stored(!wanted.withVat);
    const Decimal rate = AppKody::dph2val(item[Sklkarta::dph]);
    // Reached only where the wanted price is zero: 100 without VAT at 21 percent gives 121 with
    // it. Where both prices are zero, so is the result.
    return (wanted.withVat ? other + vatOn(other, rate) : other - vatWithin(other, rate)).rounded(4);
}

QString DejCenSku(Company& company, const Record& header)
{
    QString group = header[field::censkup];
    if (group.isEmpty() && !header[field::icoodb].isEmpty())
        group = company.db.value(Cisico::censkup, Cisico::ico == header[field::icoodb]).text();
    return group.isEmpty() ? "0" : group;
}

std::optional<Record> itemOf(Company& company, const Record& row)
{
    if (row[field::idkarta] == 0)
        return std::nullopt;
    // The id alone does not tell which of the two tables it belongs to, so the row's typceny and
    // typ decide.
    const bool isListed = row[field::typceny] == fromPriceList || row[field::typ] == TypKarty::Cenik;
    return company.db.find(isListed ? Cenik::table() : Sklkarta::table(), row[field::idkarta]);
}

void DejCenuPJ(Company& company, const Record& header, Record& row, const Record& item, bool lCMzCZK)
{
    const QString group = isCard(item) ? DejCenSku(company, header) : QString();
    const auto price = [&](bool inCurrency) { return priceOf(item, {group, header[field::lsdph], inCurrency}); };

    // Stays zero where the rows are in a foreign currency, conversion is off and the item is
    // priced in yet another one, such as a USD card on a EUR invoice.
    Decimal unitPrice;
    if (!header[field::radkycizi] || isHomeCurrency(company, header[field::mena]))
        unitPrice = price(false);
    else if (lCMzCZK)
        unitPrice = exchangeOf(company, header).toForeign(price(false));
    else if (item[Sklkarta::mena] == header[field::mena])
        unitPrice = price(true);
    // The zero percentage ends any discount that the row had, so repricing loses one typed by
    // hand.
    row.set(field::censkup, group).set(field::cena, unitPrice).set(field::sleva, 0);
    DejCenuPJS(row, PriceSource::CenaPJ);
}

void takeItem(Company& company, const Record& header, Record& row, const Record& item, bool lCMzCZK)
{
    // The two tables name these fields alike.
    row.set(field::idkarta, item.id())
        .set(field::material, item[Cenik::oznaceni])
        .set(field::mer_jed, item[Cenik::mjp]);
    row.set(field::md, item[Cenik::predkmd]).set(field::d, item[Cenik::predkd]).set(field::dan, item[Cenik::dph]);
    row.set(field::typ, item[Cenik::typ]);
    // An item's row must not remain a text row, because DejCenuPJS would then take a typed price
    // as the row's own instead of turning it into a discount.
    if (row[field::typ] == TypKarty::Text)
        row.set(field::typ, isCard(item) ? TypKarty::Zbozi : TypKarty::Cenik);
    if (isCard(item))
        takeCardData(company.db, header, row, item);
    else
        row.set(field::nazev, item[Cenik::nazevz])
            .set(field::predapo, item[Cenik::predapo])
            .set(field::typceny, fromPriceList);
    DejCenuPJ(company, header, row, item, lCMzCZK);
}

void clearItem(const Record& header, Record& row)
{
    row.clear({field::idkarta, field::typ, field::typceny, field::material, field::nazev, field::md, field::d,
               field::mer_jed, field::dan, field::phe});
    row.clear({field::poznamka, field::vydejka, field::objednavka, field::sn, field::ex, field::sarze, field::umisteni,
               field::expirace});
    row.clear(
        {field::cenapj0, field::cena, field::cenapjs, field::pocet, field::spotdanpj, field::sleva, field::zamezslevu});
    row.copy(header, {field::sklad, field::censkup});
    // Quantity and prices are empty by now, so this brings the amount and the derived sums to zero
    // as well.
    DejCenuPJS(row, PriceSource::Pocet);
}

bool repriceRows(Company& company, const Record& header, Records& rows, Repricing repricing, bool lCMzCZK)
{
    const bool ofText = textova(invoicingType(header));
    bool repriced = false;
    for (Record& row : rows) {
        // A row that never had an item, or whose item is gone, is derived from its own present
        // values instead.
        const auto item = repricing == Repricing::KeepPrices ? std::nullopt : itemOf(company, row);
        if (item)
            DejCenuPJ(company, header, row, *item, lCMzCZK);
        else
            DejCenuPJS(row, PriceSource::Prepocet, ofText);
        repriced |= item.has_value();
    }
    return repriced;
}

bool tellsRepricing(Company& company, Repricing repricing)
{
    return repricing == Repricing::Requested || company[lVrkFakPrepPC];
}

} // namespace kolt

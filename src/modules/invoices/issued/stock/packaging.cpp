/*
 * Works out which packaging and fee cards the goods on an invoice call for, and adds rows for the
 * shortfall. Both public functions start from packagingOf, which sums the needs by card; DejObaly
 * then subtracts what the rows already hold.
 */
#include "invoices/issued/stock/packaging.h"

#include "books/invoice/row_prices.h"
#include "invoices/issued/rows/sets.h"
#include "schema/stock.h"

namespace kolt {
namespace {

/// The quantities that the rows call for, by card.
std::map<Id, Decimal> packagingOf(const Invoice& invoice)
{
    std::map<Id, Decimal> needed;
    if (invoice.textova() || invoice.cenikovamala())
        return needed;
    for (const Record& row : invoice.rows.records) {
        const auto card = isKeptInStock(row[field::typ]) ? itemOf(invoice.company, row) : std::nullopt;
        if (!card)
            continue;
        // Only parts flagged lobal count: 2 per piece on a row of 5 add 10.
        for (const auto& [part, quantity] : billOfMaterials(invoice.db, *card, row[field::sklad]))
            if (part[Sklkarta::lobal])
                needed[part.id()] += quantity * row[field::pocet];
        if (row[field::phe].isEmpty())
            continue;
        if (const auto fee =
                invoice.db.first(Sklkarta::sklad == row[field::sklad] && Sklkarta::oznaceni == row[field::phe]))
            needed[fee->id()] += row[field::pocet];
    }
    return needed;
}

} // namespace

bool JsouObaly(const Invoice& invoice)
{
    return !packagingOf(invoice).empty();
}

bool DejObaly(Invoice& invoice)
{
    const int rowsBefore = invoice.rows.size();
    for (const auto& [card, needed] : packagingOf(invoice)) {
        Decimal lacking = needed.roundedUp();
        for (const Record& row : invoice.rows.records)
            if (row[field::idkarta] == card)
                lacking -= row[field::pocet];
        // A surplus turns the sign and is left alone: 3 needed and 5 present give -2. For returns,
        // -3 needed and -1 present also give -2, which is added because the signs agree.
        if (lacking.isZero() || lacking.sign() != needed.sign())
            continue;
        Record& row = invoice.editor.appendRow(invoice.rows).set(field::pocet, lacking);
        takeItem(invoice.company, invoice.header, row, invoice.db.get(Sklkarta::table(), card), invoice.lCMzCZK);
    }
    invoice.VypFaktur();
    return invoice.rows.size() > rowsBefore;
}

} // namespace kolt

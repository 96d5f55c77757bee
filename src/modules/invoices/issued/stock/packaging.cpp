#include "invoices/issued/stock/packaging.h"

#include "invoices/issued/rows/pricing.h"
#include "invoices/issued/rows/sets.h"
#include "schema/stock.h"

namespace kolt {
namespace {

using R = Poh1r;

/// The quantities that the rows call for, by card.
std::map<Id, Decimal> packagingOf(const Invoice& invoice)
{
    std::map<Id, Decimal> needed;
    if (invoice.textova() || invoice.cenikovamala())
        return needed;
    for (const Record& row : invoice.rows.records) {
        const auto card = isKeptInStock(row[R::typ]) ? itemOf(invoice.company, row) : std::nullopt;
        if (!card)
            continue;
        for (const auto& [part, quantity] : billOfMaterials(invoice.db, *card, row[R::sklad]))
            if (part[Sklkarta::lobal])
                needed[part.id()] += quantity * row[R::pocet];
        if (row[R::phe].isEmpty())
            continue;
        if (const auto fee = invoice.db.first(Sklkarta::sklad == row[R::sklad] && Sklkarta::oznaceni == row[R::phe]))
            needed[fee->id()] += row[R::pocet];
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
            if (row[R::idkarta] == card)
                lacking -= row[R::pocet];
        if (lacking.isZero() || lacking.sign() != needed.sign())
            continue;
        Record& row = invoice.editor.appendRow(invoice.rows).set(R::pocet, lacking);
        takeItem(invoice.company, invoice.header, row, invoice.db.get(Sklkarta::table(), card), invoice.lCMzCZK);
    }
    invoice.VypFaktur();
    return invoice.rows.size() > rowsBefore;
}

} // namespace kolt

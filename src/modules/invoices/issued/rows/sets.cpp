/*
 * Keeps the rows of a set and its components in step. Components point to the set's row through
 * idsada and hold their quantity per set in pocetkv, from which their own quantity is derived. The
 * functions that add, measure and update components work on the current row and expect it to be
 * the set, while deletion also accepts a component.
 */
#include "invoices/issued/rows/sets.h"

#include "books/invoice/row_amounts.h"
#include "books/invoice/row_prices.h"
#include "schema/stock.h"

namespace kolt {
namespace {

bool belongsTo(const Record& row, Id set)
{
    return isComponentRow(row) && row[field::idsada] == set;
}

} // namespace

bool isSet(const Record& row)
{
    return isComposite(row[field::typ]);
}

void DejDataSlozeneKarty(Invoice& invoice, const Record& card)
{
    // A copy, because inserting rows may move the records in memory.
    const Record set = *invoice.rows.current();
    if (!isSet(set))
        return;
    Records& rows = invoice.rows.records;
    auto place = rows.begin() + invoice.rows.currentIndex();
    for (const auto& [part, quantity] : billOfMaterials(invoice.db, card, set[field::sklad])) {
        Record row(invoice.profile.rows);
        row.set(idColumn, invoice.company.oUniq.Nove_ID(invoice.profile.rows))
            .set(field::idsada, set.id())
            .set(field::pocetkv, quantity);
        // With 2 pieces per set and 3 sets, the component gets 6. The quantity is set before
        // takeItem, which prices the row.
        row.copy(set, {field::id_hlava, field::datump, field::fakzal, field::archiv})
            .set(field::pocet, quantity * set[field::pocet]);
        takeItem(invoice.company, invoice.header, row, part, invoice.lCMzCZK);
        // takeItem has just filled these fields, so they can be cleared only after it.
        row.clear({field::md, field::d, field::zamezslevu});
        place = rows.insert(place + 1, row);
    }
    dejPoradiRadku(rows);
}

SetStock DejStavSlozeneKarty(const Invoice& invoice)
{
    SetStock stock;
    for (const Record& row : invoice.rows.records) {
        const auto card = belongsTo(row, invoice.rows.current()->id()) ? itemOf(invoice.company, row) : std::nullopt;
        if (!card)
            continue;
        // Stock of 10 at 4 per set allows 2.5 sets; if another component allows 3, the smaller 2.5
        // stands. Negative stock counts as none, and a missing quantity per set as 1.
        const Decimal sets = (*card)[Sklkarta::stavpj] / (row[field::pocetkv] > 0 ? row[field::pocetkv] : Decimal(1));
        stock.StavPj = std::max(Decimal(), std::min(sets, stock.StavPj.value_or(sets)));
        stock.lSKobsahujeSN |= (*card)[Sklkarta::nsn] == serialNumbers::takenAtIssue;
    }
    return stock;
}

void ZmenKusySlozeneKarty(Invoice& invoice)
{
    Record& set = *invoice.rows.current();
    Decimal components;
    for (Record& row : invoice.rows.records) {
        if (!belongsTo(row, set.id()))
            continue;
        row.set(field::pocet, row[field::pocetkv] * set[field::pocet]);
        DejCenuPJS(row, PriceSource::Pocet);
        components += row[field::cenarad];
    }
    // A set without a price of its own takes it from its components: 300 in all for 2 sets gives
    // 150. A zero quantity is excluded because it is the divisor.
    if (set[field::cenapj0].isZero() && !set[field::pocet].isZero())
        set.set(field::cenapj0, components / set[field::pocet]);
}

bool VymazSlozenouKartu(Invoice& invoice)
{
    if (!invoice.oMsg.lAnoNe("Opravdu chcete vymazat tento záznam?", false))
        return false;
    const Record& current = *invoice.rows.current();
    // The id is copied out before erasing, which invalidates the reference to the current row.
    const Id set = isComponentRow(current) ? current[field::idsada] : current.id();
    std::erase_if(invoice.rows.records, [set](const Record& row) { return row.id() == set || belongsTo(row, set); });
    return true;
}

} // namespace kolt

#include "invoices/issued/rows/sets.h"

#include "invoices/issued/rows/amounts.h"
#include "invoices/issued/rows/pricing.h"
#include "schema/stock.h"

namespace kolt {
namespace {

using R = Poh1r;

bool belongsTo(const Record& row, Id set)
{
    return isComponentRow(row) && row[R::idsada] == set;
}

} // namespace

bool isSet(const Record& row)
{
    return isComposite(row[R::typ]);
}

std::vector<std::pair<Record, Decimal>> billOfMaterials(Database& db, const Record& card, const QString& warehouse)
{
    std::vector<std::pair<Record, Decimal>> parts;
    if (card[Sklkarta::idmk] == 0)
        return parts;
    for (const Record& line : db.select(Sklkv::idsest == card[Sklkarta::idmk]))
        if (auto part = db.first(Sklkarta::sklad == warehouse && Sklkarta::oznaceni == line[Sklkv::oznaceni]))
            parts.emplace_back(*part, line[Sklkv::pocet]);
    return parts;
}

void DejDataSlozeneKarty(Invoice& invoice, const Record& card)
{
    const Record set = *invoice.rows.current();
    if (!isSet(set))
        return;
    Records& rows = invoice.rows.records;
    auto place = rows.begin() + invoice.rows.currentIndex();
    for (const auto& [part, quantity] : billOfMaterials(invoice.db, card, set[R::sklad])) {
        Record row(R::table());
        row.set(R::id, invoice.company.oUniq.Nove_ID(R::table())).set(R::idsada, set.id()).set(R::pocetkv, quantity);
        row.copy(set, {R::id_hlava, R::datump, R::fakzal, R::archiv}).set(R::pocet, quantity * set[R::pocet]);
        takeItem(invoice.company, invoice.header, row, part, invoice.lCMzCZK);
        row.clear({R::md, R::d, R::zamezslevu});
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
        const Decimal sets = (*card)[Sklkarta::stavpj] / (row[R::pocetkv] > 0 ? row[R::pocetkv] : Decimal(1));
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
        row.set(R::pocet, row[R::pocetkv] * set[R::pocet]);
        DejCenuPJS(row, PriceSource::Pocet);
        components += row[R::cenarad];
    }
    if (set[R::cenapj0].isZero() && !set[R::pocet].isZero())
        set.set(R::cenapj0, components / set[R::pocet]);
}

bool VymazSlozenouKartu(Invoice& invoice)
{
    if (!invoice.oMsg.lAnoNe("Opravdu chcete vymazat tento záznam?", false))
        return false;
    const Record& current = *invoice.rows.current();
    const Id set = isComponentRow(current) ? current[R::idsada] : current.id();
    std::erase_if(invoice.rows.records, [set](const Record& row) { return row.id() == set || belongsTo(row, set); });
    return true;
}

} // namespace kolt

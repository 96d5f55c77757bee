#include "documents/debt/advance_totals.h"

#include "books/fields.h"
#include "books/vat/vat_code.h"
#include "company/company.h"
#include "company/keys/vat.h"

namespace kolt {

TotalsLines advanceTotals(const Company& company)
{
    // The captions name the rates of the settings, whatever rates the invoices carry; a second reduced rate that the
    // settings do not have is named so that it is not taken for the zero rate.
    const auto rate = [&company](const Setting<Decimal>& key) {
        const Decimal percent = company[key];
        return "Základ / DPH - " +
               (percent.isZero() ? QString("2. snížená") : AppKody::dph2str(percent).trimmed() + "%");
    };
    const Term overpaid = choose(Filter(field::zaplaceno), field::zaplkcs - field::kcs, Decimal());
    const Term bases = field::zakladosv + field::zaklad0 + field::zaklad5 + field::zaklad22 + field::zaklad3;
    return {
        {"Celkem Kč", {"", sumOf(field::kcs)}, TotalsLine::Ruled},
        {"Zaplaceno", {"", sumOf(field::zaplkcs)}},
        {"- z toho přeplaceno", {"", sumOf(overpaid)}, TotalsLine::Ruled},
        {"Zbývá k úhradě", {"", sumOf(field::kcs - field::zaplkcs)}, TotalsLine::Ruled},
        {"Základ - osvobozeno od daně", {sumOf(field::zakladosv), ""}},
        {"Základ - 0%", {sumOf(field::zaklad0), ""}},
        {rate(nVrkSazDph3), {sumOf(field::zaklad3), sumOf(field::dan3)}},
        {rate(nVrkSazDph1), {sumOf(field::zaklad5), sumOf(field::dan5)}},
        {rate(nVrkSazDph2), {sumOf(field::zaklad22), sumOf(field::dan22)}, TotalsLine::Ruled},
        {"Základ / DPH - celkem", {sumOf(bases), sumOf(field::dan5 + field::dan22 + field::dan3)}, TotalsLine::Ruled},
        {"Počet záznamů", {"", countOf()}, TotalsLine::Ruled},
    };
}

} // namespace kolt

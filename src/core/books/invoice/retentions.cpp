/*
 * Computes an invoice's retentions from a percentage or from an amount, converts them to the home
 * currency and adds them up in the header.
 */
#include "books/invoice/retentions.h"

#include "books/currency.h"
#include "schema/invoices.h"

namespace kolt {

using P = Poh1poz;

void retentionFromPercentage(Company& company, const Record& invoice, Record& retention)
{
    // 10 percent of 2000 gives 200; the crowns follow from it, so castka is set first.
    retention.set(P::castka, retention[P::celkem] * retention[P::proc] / 100);
    retentionInCrowns(company, invoice, retention);
}

void retentionPercentageFrom(Record& retention, const Decimal& amount)
{
    // A zero total gives 0 percent instead of a division by zero; 150 of 1000 gives 15. The crowns
    // are not touched here.
    retention.set(P::proc, retention[P::celkem].isZero() ? Decimal() : amount * 100 / retention[P::celkem]);
    retention.set(P::castka, amount);
}

void retentionInCrowns(Company& company, const Record& invoice, Record& retention)
{
    retention.set(P::kcs, exchangeOf(company, invoice).toHome(retention[P::castka]));
}

bool sumRetentions(InvoiceDocument document)
{
    // A copy, so the document keeps its unblocked retentions.
    Records blocked = document.retentions;
    std::erase_if(blocked, [](const Record& retention) { return !retention[P::blokovat]; });
    Record& header = document.header;
    header.set(Poh1::pozas2, sum(document.retentions, P::kcs)).set(Poh1::pozasc2, sum(document.retentions, P::castka));
    header.set(Poh1::pozas, sum(blocked, P::kcs)).set(Poh1::pozasc, sum(blocked, P::castka));
    const Decimal total = header[field::castka];
    // True when the blocked retentions exceed the total, compared by its sign: -1200 against -1000
    // exceeds it, 1000 against 1000 does not.
    return total.isNegative() ? header[Poh1::pozasc] < total : header[Poh1::pozasc] > total;
}

} // namespace kolt

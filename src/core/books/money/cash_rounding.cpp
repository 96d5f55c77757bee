/*
 * Rounds cash receipts in crowns and undoes that rounding. The header keeps the difference in its
 * correction and rounding fields, and takeBackRounding() relies on them to restore the amounts, so
 * they must stay untouched in between.
 */
#include "books/money/cash_rounding.h"

#include "books/totals/rounding.h"
#include "company/company.h"

#include <algorithm>

namespace kolt {

namespace {

constexpr std::array bothCurrencies{&inHomeCurrency, &inDocumentCurrency};

bool isRounded(MoneyDocument document)
{
    return document.header.has(inHomeCurrency.rounding) && document.isReceipt() &&
           document.header[field::mena].toUpper() == "CZK";
}

/// The balancing item, or the only item, which is a copy of the header; null when there is neither.
Record* carrierOfRounding(Records& items)
{
    // A sole item counts as the carrier even without the `dorovn` flag.
    if (items.size() == 1)
        return &items.front();
    const auto balancing = std::ranges::find_if(items, [](const Record& item) { return item[field::dorovn]; });
    return balancing == items.end() ? nullptr : &*balancing;
}

void subtractRounding(Record& record, const Record& header, const BreakdownFields& side)
{
    Breakdown amounts = side.read(record);
    amounts -= side.readCorrections(header);
    side.write(record, amounts);
    record.add(side.total, -header[side.rounding]);
}

} // namespace

void roundCashReceipt(MoneyDocument document)
{
    if (!isRounded(document))
        return;
    takeBackRounding(document);
    Record& header = document.header;
    const Decimal total = header[field::kcs];
    // If 100.40 rounds to 100, the difference is -0.40: the zero-rate base and the total fall by
    // 0.40, and taking it back adds 0.40 again.
    const Decimal difference = AppKody::Desetniky(total, document.company[nVrkZaokrPokVyd]) - total;
    for (const BreakdownFields* side : bothCurrencies) {
        header.add(side->base[Slot::Zero], difference).set(side->total, total + difference);
        header.set(side->baseCorrection[Slot::Zero], difference).set(side->rounding, difference);
    }
}

void takeBackRounding(MoneyDocument document)
{
    if (!isRounded(document))
        return;
    for (const BreakdownFields* side : bothCurrencies) {
        // The item comes first, because it reads the corrections that are cleared from the header
        // below. Once they are cleared, a second call subtracts zeros and changes nothing.
        if (Record* item = carrierOfRounding(document.rows))
            subtractRounding(*item, document.header, *side);
        subtractRounding(document.header, document.header, *side);
        side->writeCorrections(document.header, {});
        document.header.set(side->rounding, 0);
    }
}

} // namespace kolt

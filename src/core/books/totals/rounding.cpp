/*
 * Rounds amounts to a step and spreads a difference over weights or VAT slots without losing any
 * of it. halire uses apportion for the shares and then splits each into base and tax.
 */
#include "books/totals/rounding.h"

#include "company/company.h"

#include <numeric>

namespace kolt {

std::vector<Decimal> apportion(const Decimal& amount, const std::vector<Decimal>& weights)
{
    KOLT_ASSERT(!weights.empty());
    const Decimal whole = std::accumulate(weights.begin(), weights.end(), Decimal());
    std::vector<Decimal> parts;
    Decimal left = amount;
    for (const Decimal& weight : weights) {
        // Splitting 100 by 1, 1, 1 gives 33.33 three times and leaves 0.01, which the first of
        // equally heavy weights takes: 33.34, 33.33, 33.33.
        parts.push_back(whole.isZero() ? Decimal() : (amount * weight / whole).rounded());
        left -= parts.back();
    }
    parts[std::ranges::max_element(weights, {}, &Decimal::abs) - weights.begin()] += left;
    return parts;
}

Decimal AppKody::Desetniky(const Decimal& amount, RoundTo step)
{
    switch (step) {
    case RoundTo::Tenths:
        return amount.rounded(1);
    case RoundTo::Halves:
        // Doubling turns halves into whole numbers: 10.30 becomes 20.60, then 21, then 10.50.
        return (amount * 2).rounded(0) / 2;
    case RoundTo::Crowns:
        return amount.rounded(0);
    default:
        return amount.rounded();
    }
}

Breakdown AppKody::halire(const Decimal& difference, const SlotAmounts& weights, const VatRates& rates,
                          const Spreading& how)
{
    Breakdown corrections;
    if (!how.byWeight || weights == SlotAmounts()) {
        corrections.base[Slot::Zero] = difference;
        return corrections;
    }

    // Bases of opposite signs must not magnify the parts.
    std::vector<Decimal> sizes;
    for (const Slot slot : allSlots)
        sizes.push_back(weights[slot].abs());
    const std::vector<Decimal> parts = apportion(difference, sizes);

    for (const Slot slot : allSlots) {
        // The index holds only while `allSlots` lists the slots in the order of their values, from
        // zero.
        const Decimal& part = parts[static_cast<int>(slot)];
        if (how.taxed)
            corrections.tax[slot] = taxWithin(part, rates[slot], how.tax, how.side);
        // The base is the remainder, so both add up to the part however the tax is rounded.
        corrections.base[slot] = part - corrections.tax[slot];
    }
    return corrections;
}

} // namespace kolt

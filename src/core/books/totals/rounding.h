#pragma once

#include "books/vat/tax.h"

namespace kolt {

/// Splits an amount in proportion to the weights, to hellers. The parts always add up to the amount: the heaviest
/// takes what rounding leaves over, and everything when the weights cancel out.
std::vector<Decimal> apportion(const Decimal& amount, const std::vector<Decimal>& weights);

/// Documents from before this day keep the rounding of their total beside the VAT breakdown, not in it.
inline Date roundingTaxedSince()
{
    return {2003, 11, 1};
}

/// How the difference from rounding a total gets into the VAT breakdown.
struct Spreading {
    bool byWeight = false; ///< otherwise, and always for cash, it is an amount outside VAT
    bool taxed = true;
    TaxRule tax;
    TaxSide side = TaxSide::Home;
};

namespace AppKody {

/// An amount rounded to a step; halves go away from zero. An unknown code rounds to hellers.
Decimal Desetniky(const Decimal& amount, RoundTo step);

/// The corrections of bases and taxes that together make up a rounding difference.
Breakdown halire(const Decimal& difference, const SlotAmounts& weights, const VatRates& rates, const Spreading& how);

} // namespace AppKody
} // namespace kolt

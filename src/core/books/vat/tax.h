#pragma once

#include "books/vat/vat_rates.h"
#include "company/keys/rounding.h"

// The tax that a document computes on a base. Every register computes it here, so that all of them round alike.

namespace kolt {

/// The currency that a tax is computed in: the accounting currency rounds by the company's rule, any other to hellers.
enum class TaxSide { Home, Foreign };

/// How a register rounds the taxes that it computes in the accounting currency.
struct TaxRule {
    /// The company's step (`nVrkZaokrDph`), as money documents round.
    static TaxRule ofCompany(const Company& company);
    /// A breakdown typed by hand: the company's step where it asks for the typed breakdown to be rounded
    /// (`lVrkZaokrDph`), hellers otherwise.
    static TaxRule ofTypedBreakdown(const Company& company);
    /// Always hellers, as on a receipt that the register keeps exact.
    static TaxRule toHellers() { return {}; }

    Decimal round(const Decimal& tax, TaxSide side) const;

    RoundTo homeStep = RoundTo::Hellers;
};

/// The tax on a net base at a rate, rounded by the rule on its side.
Decimal taxOn(const Decimal& base, const Decimal& rate, TaxRule rule, TaxSide side);

/// The tax within a gross amount at a rate, rounded by the rule on its side.
Decimal taxWithin(const Decimal& gross, const Decimal& rate, TaxRule rule, TaxSide side);

/// Whether a typed tax is what the base gives, counted from the net base or from the gross amount.
bool taxFits(const Decimal& typed, const Decimal& base, const Decimal& rate, TaxRule rule, TaxSide side);

} // namespace kolt

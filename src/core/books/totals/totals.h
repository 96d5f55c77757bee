#pragma once

#include "books/currency.h"
#include "books/totals/rounding.h"

namespace kolt {

/// What the totals need of a row. The amount is in the rows' currency, after the row's own discount.
struct TotalsRow {
    VatCode code;
    Decimal amount;
    bool noDiscount = false; ///< takes no part in the document's discount
};

/// A surcharge on the whole document; negative, a discount.
struct Discount {
    Decimal percent;
    std::optional<Decimal> amount; ///< in the rows' currency; where given, it holds instead of the percentage
};

/// Everything beside the rows that decides a document's totals.
struct TotalsProfile {
    VatRates rates;
    bool taxed = true;
    bool fromGross = false; ///< the rows include VAT
    Discount discount;
    Breakdown advances; ///< deducted tax advances, in the document's currency

    bool foreign = false;
    bool rowsInForeign = false;
    Exchange exchange;

    TaxRule tax; ///< how taxes are rounded in the accounting currency
    RoundTo totalRounding = RoundTo::Hellers;
    bool cash = false;
    bool spreadByWeight = false;
    bool roundingInBreakdown = true; ///< otherwise the rounding stands beside the bases and taxes
};

/// The totals in one currency.
struct CurrencyTotals {
    SlotAmounts fullBase;  ///< net, before advances
    Breakdown remaining;   ///< the bases after advances, and their VAT
    Breakdown corrections; ///< the part of the rounding that the amounts above contain
    Decimal rounding;
    Decimal total; ///< to pay
};

struct Totals {
    CurrencyTotals document;
    CurrencyTotals home;
    Decimal discount;       ///< as an amount in the rows' currency
    Decimal atUnknownRates; ///< the rows whose rate the profile does not admit; they went untaxed into the zero slot
};

/// The sum of the rows that take part in the document's discount.
Decimal discountableAmount(const std::vector<TotalsRow>& rows);

/// Turns rows into a VAT breakdown and a rounded total, in both currencies.
Totals computeTotals(const std::vector<TotalsRow>& rows, const TotalsProfile& profile);

} // namespace kolt

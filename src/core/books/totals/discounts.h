#pragma once

#include "books/totals/totals.h"

namespace kolt {

/// The values of `prirazkat`: how the discount on a whole document was given.
namespace discountKind {
inline constexpr const char* foundPercent = "PROC";
inline constexpr const char* typedPercent = "PROP";
inline constexpr const char* foundAmount = "ABS";
inline constexpr const char* typedAmount = "ABSP";
} // namespace discountKind

/// Whether the header's discount is an amount, not a percentage.
bool hasDiscountAmount(const Record& header);

/// Gives an empty `datump`, the moment for which discounts are looked up, its value.
void fillDiscountMoment(Record& header);

/// The discount that the header carries, for rows of which `discountable` takes part in it.
Discount storedDiscount(const Record& header, const Decimal& discountable);

/// Keeps a typed discount; otherwise loads the partner's own or the automatic one into the header. Returns it.
Discount dejPrirazkuDoklICO(Company& company, Record& header, const Decimal& discountable);

} // namespace kolt

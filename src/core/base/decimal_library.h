#pragma once

#include "base/decimal.h"

/// The decimal library's own ways of what Decimal works out on machine integers where the numbers let it: the same
/// results, for holding the two together.
namespace kolt::decimalLibrary {

Decimal fromScaled(std::int64_t units, int scale);
Decimal rounded(const Decimal& number, int scale);
Decimal truncated(const Decimal& number, int scale);
Decimal roundedUp(const Decimal& number, int scale);
int sign(const Decimal& number);
int decimals(const Decimal& number);
/// Throws Error when the units exceed 64 bits.
std::int64_t toScaled(const Decimal& number, int scale);
QString toString(const Decimal& number, int scale);
Decimal sum(const Decimal& left, const Decimal& right);
Decimal difference(const Decimal& left, const Decimal& right);
Decimal product(const Decimal& left, const Decimal& right);
bool equal(const Decimal& left, const Decimal& right);
std::strong_ordering order(const Decimal& left, const Decimal& right);

} // namespace kolt::decimalLibrary

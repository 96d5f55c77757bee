/*
 * Does decimal arithmetic, rounding and text conversion on numbers kept as the bits of a
 * decimal128. Most operations first try 64-bit integers: DecimalBits::small() unpacks the
 * operands, a helper computes, and fromSmall() packs the result. A helper that cannot represent
 * its operands or its result returns nothing, and the operation then goes to its counterpart in
 * decimalLibrary. The two ways must agree, so a change to the rounding, sign or exponent of one
 * needs the same change in the other. Parsing and division go straight to the library.
 */
#include "base/decimal.h"

#include "base/decimal_library.h"
#include "base/error.h"

#include <bid_conf.h>
#include <bid_functions.h>

#include <algorithm>
#include <array>
#include <limits>
#include <ostream>
#include <string_view>

namespace kolt {

/// The bridge to the library's decimal128, whose functions also want a place for their status flags.
struct DecimalBits {
    // The low half goes first, as w[0]; wrap() reads the halves back in the same order.
    static BID_UINT128 of(const Decimal& value) { return {{value.m_low, value.m_high}}; }

    static Decimal wrap(BID_UINT128 bits)
    {
        // Infinities and NaN stop here, so a library result that overflows becomes an error
        // instead of a Decimal that later arithmetic would carry on.
        if (!bid128_isFinite(bits))
            throw Error("Výsledek výpočtu je mimo rozsah čísel.", 39);
        Decimal value;
        value.m_low = bits.w[0];
        value.m_high = bits.w[1];
        return value;
    }

    template <class Operation>
    static Decimal apply(Operation operation, const Decimal& left, const Decimal& right)
    {
        // The flags start clean for each call and are then dropped; an overflow shows in the
        // result itself, which wrap() tests.
        _IDEC_flags flags = 0;
        return wrap(operation(of(left), of(right), BID_ROUNDING_TO_NEAREST, &flags));
    }

    static BID_UINT128 shifted(BID_UINT128 bits, int places)
    {
        _IDEC_flags flags = 0;
        // Scaling by a power of ten changes the exponent and leaves the digits alone, so no
        // precision is lost within the library's range.
        return bid128_scalbn(bits, places, BID_ROUNDING_TO_NEAREST, &flags);
    }

    template <class ToIntegral>
    static Decimal round(ToIntegral toIntegral, const Decimal& value, int scale)
    {
        _IDEC_flags flags = 0;
        // The wanted decimal place is moved to the units, rounded there and moved back: for 2.345
        // at scale 2, 234.5 becomes 235 and then 2.35 when halves go away from zero.
        return wrap(shifted(toIntegral(shifted(of(value), scale), &flags), -scale));
    }

    /// A number as a whole number of 64 bits times a power of ten, as nearly every amount is; where numbers are so,
    /// Decimal works on machine integers and gives what the library gives.
    struct Small {
        std::uint64_t coefficient;
        int exponent;
        bool negative;

        // A zero has no sign here even when its sign bit is set, as after rounding -0.4 to a whole
        // number.
        int sign() const { return coefficient == 0 ? 0 : negative ? -1 : 1; }
    };

    static std::optional<Small> small(const Decimal& value)
    {
        // In the large form the fields lie elsewhere, so it must be ruled out before the exponent
        // is read. Any upper coefficient bit means that the number needs more than 64 bits.
        if ((value.m_high & largeForm) == largeForm || (value.m_high & highCoefficient) != 0)
            return std::nullopt;
        // The mask also cuts off the sign bit, which the shift leaves just above the exponent.
        const int exponent = static_cast<int>(value.m_high >> exponentShift & exponentMask) - exponentBias;
        if (std::abs(exponent) > maxSmallExponent)
            return std::nullopt;
        return Small{value.m_low, exponent, (value.m_high & signBit) != 0};
    }

    /// The number with the bits that the library gives it: the coefficient and exponent that it comes out with.
    static Decimal fromSmall(const Small& number)
    {
        // The exponent must lie near the range that small() accepts, since nothing here checks
        // that it fits its field. 12.50 is stored as the coefficient 1250 and the exponent -2 +
        // 6176 = 6174.
        Decimal value;
        value.m_low = number.coefficient;
        value.m_high = (number.negative ? signBit : 0) | static_cast<std::uint64_t>(number.exponent + exponentBias)
                                                             << exponentShift;
        return value;
    }

    // How the library's decimal128 keeps a coefficient below 2^113: the sign, the exponent and the coefficient's
    // upper bits in the upper half.
    static constexpr std::uint64_t signBit = 1ULL << 63;
    static constexpr std::uint64_t largeForm = 3ULL << 61; ///< the form of larger coefficients, and of infinities
    static constexpr int exponentShift = 49;
    static constexpr std::uint64_t exponentMask = 0x3fff;
    static constexpr std::uint64_t highCoefficient = (1ULL << exponentShift) - 1;
    static constexpr int exponentBias = 6176;
    /// Far within the library's range, so that no shift by a scale of up to 34 places leaves it.
    static constexpr int maxSmallExponent = 100;
};

namespace {

using Small = DecimalBits::Small;

constexpr int maxDigits = 34;
constexpr QChar noBreakSpace(0x00a0);

// 10^0 to 10^19, all the powers of ten that fit 64 bits; one more entry would wrap around.
// Exponent differences are therefore tested against the size before they index the table.
constexpr auto powersOfTen = [] {
    std::array<std::uint64_t, 20> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

enum class Rounding { HalfAway, TowardZero, AwayFromZero };

/// The magnitude of the number in units of its `scale`th decimal place, rounded; nothing where that exceeds 64 bits.
std::optional<std::uint64_t> unitsOf(const Small& number, int scale, Rounding rounding)
{
    // Zero is settled first; otherwise AwayFromZero could make it 1 further down, and a large
    // shift could report it as too big.
    if (number.coefficient == 0)
        return 0;
    // A negative shift means that digits have to go. 1.005 at scale 2 is 1005 with the exponent
    // -3, so the shift is -1 and the unit 10: whole 100 and rest 5, which HalfAway makes 101.
    const int shift = number.exponent + scale;
    if (shift >= 0) {
        // The division asks whether the product would pass 64 bits without computing it, and runs
        // only when the index is within the table.
        if (shift >= std::ssize(powersOfTen) ||
            number.coefficient > std::numeric_limits<std::uint64_t>::max() / powersOfTen[shift])
            return std::nullopt;
        return number.coefficient * powersOfTen[shift];
    }
    if (-shift >= std::ssize(powersOfTen)) // less than a fifth of a unit
        return rounding == Rounding::AwayFromZero ? 1 : 0;
    const std::uint64_t unit = powersOfTen[-shift];
    const std::uint64_t whole = number.coefficient / unit;
    const std::uint64_t rest = number.coefficient % unit;
    switch (rounding) {
    case Rounding::HalfAway:
        // Comparing with unit - rest avoids doubling the rest, which could pass 64 bits when the
        // unit is 10^19.
        return rest >= unit - rest ? whole + 1 : whole;
    case Rounding::TowardZero:
        break;
    case Rounding::AwayFromZero:
        return rest != 0 ? whole + 1 : whole;
    }
    return whole;
}

/// The number rounded to `scale`, as the library's rounding to a whole number between two shifts comes out.
std::optional<Decimal> smallRounded(const Decimal& value, int scale, Rounding rounding)
{
    const auto number = DecimalBits::small(value);
    if (!number || std::abs(scale) > maxDigits)
        return std::nullopt;
    // The number has no digits below this scale. It goes back unchanged, with its own exponent,
    // and is not padded with zeros.
    if (number->exponent + scale >= 0)
        return value;
    // The shift is negative here, and unitsOf() fails only for shifts of zero or more, so there is
    // a value to take. A negative scale works too: 1250 at -2 gives 13 units with the exponent 2,
    // or 1300.
    return DecimalBits::fromSmall(Small{*unitsOf(*number, scale, rounding), -scale, number->negative});
}

/// The result on machine integers, or where they gave none, the library's.
template <class Result, class Library>
Result orLibrary(const std::optional<Result>& small, Library library)
{
    // The library comes as a callable, so that its slower work is done only when it is needed.
    return small ? *small : library();
}

/// The longest plain text of a small number: the digits of 64 bits or of a scale of 34, a point and a sign.
constexpr int plainTextSize = maxDigits + 3;

/// The text of toString(): "-1234.50". Written from the end of `buffer`; nothing where the number is not small.
std::optional<std::string_view> smallText(const Decimal& value, int scale, std::array<char, plainTextSize>& buffer)
{
    // The returned view points into the caller's buffer and is good only as long as that lives. At
    // scale 34 the text can take 35 digits, a point and a sign, which is exactly the 37 characters
    // of the buffer.
    const auto number = DecimalBits::small(value);
    if (!number || scale < 0 || scale > maxDigits)
        return std::nullopt;
    const auto units = unitsOf(*number, scale, Rounding::HalfAway);
    if (!units)
        return std::nullopt;
    char* const end = buffer.data() + buffer.size();
    char* start = end;
    std::uint64_t rest = *units;
    int places = 0;
    // The digits come lowest first, and the loop goes on until one stands before the point. For 5
    // units at scale 2 it writes 5, 0, then the point and 0, which reads "0.05".
    do {
        if (places == scale && scale > 0)
            *--start = '.';
        *--start = static_cast<char>('0' + rest % 10);
        rest /= 10;
        ++places;
    } while (rest != 0 || places <= scale);
    // The sign depends on the rounded units, so -0.001 at scale 2 is "0.00" without a minus.
    if (number->negative && *units != 0)
        *--start = '-';
    return std::string_view(start, end);
}

/// The sum where both numbers are small and it is too, at the lower of their exponents as the library's exact sums.
std::optional<Decimal> smallSum(const Decimal& left, const Decimal& right, bool subtracting)
{
    auto first = DecimalBits::small(left);
    auto second = DecimalBits::small(right);
    if (!first || !second)
        return std::nullopt;
    // A subtraction is the sum with the second sign turned. This has to come before the swap,
    // after which `second` may be the left operand.
    second->negative ^= subtracting;
    if (first->exponent > second->exponent)
        std::swap(first, second);
    // Only the number with the higher exponent is multiplied, which keeps the sum exact. In 1.5 +
    // 0.25 the 15 becomes 150, and 25 + 150 = 175 with the exponent -2 is 1.75.
    const int shift = second->exponent - first->exponent;
    std::uint64_t aligned = 0;
    if (shift >= std::ssize(powersOfTen) || __builtin_mul_overflow(second->coefficient, powersOfTen[shift], &aligned))
        return std::nullopt;
    Small sum{0, first->exponent, first->negative};
    if (first->negative == second->negative) {
        if (__builtin_add_overflow(first->coefficient, aligned, &sum.coefficient))
            return std::nullopt;
    } else if (first->coefficient != aligned) {
        // With opposite signs the smaller magnitude is taken from the larger, so the unsigned
        // subtraction cannot wrap, and the larger one gives its sign.
        const bool secondLarger = aligned > first->coefficient;
        sum.coefficient = secondLarger ? aligned - first->coefficient : first->coefficient - aligned;
        sum.negative = secondLarger ? second->negative : first->negative;
    } else {
        sum.negative = false; // an exact zero of opposite signs is positive when rounding to nearest
    }
    return DecimalBits::fromSmall(sum);
}

std::optional<Decimal> smallProduct(const Decimal& left, const Decimal& right)
{
    const auto first = DecimalBits::small(left);
    const auto second = DecimalBits::small(right);
    Small product{0, 0, false};
    if (!first || !second || __builtin_mul_overflow(first->coefficient, second->coefficient, &product.coefficient))
        return std::nullopt;
    // Coefficients multiply and exponents add: 1.5 * 0.25 is 15 * 25 = 375 with the exponent -3,
    // or 0.375.
    product.exponent = first->exponent + second->exponent;
    product.negative = first->negative != second->negative;
    // Two accepted exponents can add up to 200, beyond what small() takes back, so such a product
    // is left to the library.
    if (std::abs(product.exponent) > DecimalBits::maxSmallExponent)
        return std::nullopt;
    return DecimalBits::fromSmall(product);
}

std::optional<std::strong_ordering> smallOrder(const Decimal& left, const Decimal& right)
{
    const auto first = DecimalBits::small(left);
    const auto second = DecimalBits::small(right);
    if (!first || !second)
        return std::nullopt;
    // Different signs decide at once, and two zeros are equal whatever their sign bits or
    // exponents. Below this, both coefficients are nonzero.
    if (first->sign() != second->sign() || first->sign() == 0)
        return first->sign() <=> second->sign();
    // Both have the same sign: compare the magnitudes at the lower exponent.
    const bool firstHigher = first->exponent >= second->exponent;
    const Small& higher = firstHigher ? *first : *second;
    const Small& lower = firstHigher ? *second : *first;
    // To compare 2.5 with 2.45, the 25 is brought to the lower exponent as 250 and is greater than
    // 245.
    const int shift = higher.exponent - lower.exponent;
    std::uint64_t aligned = 0;
    // This stands when the aligned value does not fit 64 bits: the other coefficient does fit, so
    // it must be the smaller one.
    std::strong_ordering magnitudes = std::strong_ordering::greater; // the higher one past 64 bits is the larger
    if (shift < std::ssize(powersOfTen) && !__builtin_mul_overflow(higher.coefficient, powersOfTen[shift], &aligned))
        magnitudes = aligned <=> lower.coefficient;
    // The result so far compares the higher exponent with the lower. It is turned round when the
    // first number is the lower one, and once more below for negatives, where the larger magnitude
    // is the smaller number.
    if (!firstHigher)
        magnitudes = 0 <=> magnitudes;
    return first->negative ? 0 <=> magnitudes : magnitudes;
}

/// The digits of a whole number, without its sign.
QString digitsOf(BID_UINT128 whole)
{
    char buffer[64];
    _IDEC_flags flags = 0;
    bid128_to_string(buffer, whole, &flags); // "+123E+2"
    const QStringList parts = QString::fromLatin1(buffer + 1).split('E');
    // The exponent becomes trailing zeros, so "123E+2" gives "12300". The argument must be whole,
    // which keeps the exponent from being negative. Zero is singled out because its exponent would
    // otherwise add zeros to it.
    return parts[0] == "0" ? parts[0] : parts[0] + QString(parts[1].toInt(), '0');
}

} // namespace

Decimal Decimal::fromScaled(std::int64_t units, int scale)
{
    if (std::abs(scale) > maxDigits)
        return decimalLibrary::fromScaled(units, scale);
    const bool negative = units < 0;
    // Negating in unsigned arithmetic also covers the lowest 64-bit value, whose magnitude 2^63
    // has no signed counterpart.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(units) : units;
    return DecimalBits::fromSmall({magnitude, -scale, negative});
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    QByteArray plain;
    int digits = 0;
    int wholeDigits = 0; // of the whole part, without its leading zeros
    // Blanks are skipped wherever they stand, including the no-break spaces that toCzech() puts
    // in, and a comma counts as a point: "1 234,50" becomes "1234.50". A sign is taken only at the
    // start, and a second point or any other character refuses the text.
    for (const QChar letter : text) {
        const bool isDigit = letter >= '0' && letter <= '9';
        if (isDigit || ((letter == '-' || letter == '+') && plain.isEmpty()))
            plain += letter.toLatin1();
        else if ((letter == '.' || letter == ',') && !plain.contains('.'))
            plain += '.';
        else if (!letter.isSpace())
            return std::nullopt;
        digits += isDigit;
        // Zeros count only after another digit, so "000123" has three whole digits; digits behind
        // the point do not count here.
        wholeDigits += isDigit && !plain.contains('.') && (wholeDigits > 0 || letter != '0');
    }
    // A whole part longer than a decimal keeps would be read as another, rounded number.
    if (digits == 0 || digits > 2 * maxDigits || wholeDigits > maxDigits)
        return std::nullopt;
    _IDEC_flags flags = 0;
    // Decimal places beyond the 34 significant digits are rounded off here, not refused.
    return DecimalBits::wrap(bid128_from_string(plain.data(), BID_ROUNDING_TO_NEAREST, &flags));
}

Decimal Decimal::rounded(int scale) const
{
    return orLibrary(smallRounded(*this, scale, Rounding::HalfAway),
                     [&] { return decimalLibrary::rounded(*this, scale); });
}

Decimal Decimal::truncated(int scale) const
{
    return orLibrary(smallRounded(*this, scale, Rounding::TowardZero),
                     [&] { return decimalLibrary::truncated(*this, scale); });
}

Decimal Decimal::roundedUp(int scale) const
{
    return orLibrary(smallRounded(*this, scale, Rounding::AwayFromZero),
                     [&] { return decimalLibrary::roundedUp(*this, scale); });
}

int Decimal::sign() const
{
    const auto number = DecimalBits::small(*this);
    return number ? number->sign() : decimalLibrary::sign(*this);
}

int Decimal::decimals() const
{
    const auto number = DecimalBits::small(*this);
    if (!number)
        return decimalLibrary::decimals(*this);
    // Zero has to leave here, because 0 % 10 stays 0 and the loop below would not end.
    if (number->coefficient == 0)
        return 0;
    int exponent = number->exponent;
    // Trailing zeros are not decimals: 12.50 is 1250 with the exponent -2, and dropping one zero
    // gives one decimal. Whole numbers with a positive exponent are brought up to 0 by the clamp.
    for (std::uint64_t rest = number->coefficient; rest % 10 == 0; rest /= 10)
        ++exponent;
    return std::clamp(-exponent, 0, maxDigits);
}

std::int64_t Decimal::toScaled(int scale) const
{
    const auto number = DecimalBits::small(*this);
    const auto units =
        number && std::abs(scale) <= maxDigits ? unitsOf(*number, scale, Rounding::HalfAway) : std::nullopt;
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    // A negative number may be one unit larger, since the signed range reaches down to -2^63. What
    // does not fit goes to the library's version, which throws for a result out of range.
    if (!units || *units > largest + number->negative)
        return decimalLibrary::toScaled(*this, scale);
    // Taking 1 off before the cast and again after it reaches -2^63 without ever holding +2^63 as
    // a signed number.
    if (number->negative && *units != 0)
        return -static_cast<std::int64_t>(*units - 1) - 1;
    return static_cast<std::int64_t>(*units);
}

QString Decimal::toString(int scale) const
{
    std::array<char, plainTextSize> buffer;
    const auto text = smallText(*this, scale, buffer);
    return text ? QString::fromLatin1(text->data(), std::ssize(*text)) : decimalLibrary::toString(*this, scale);
}

QByteArray Decimal::toLatin1() const
{
    // With its own count of decimals as the scale, the number is written without trailing zeros:
    // 12.50 gives "12.5".
    const int scale = decimals();
    std::array<char, plainTextSize> buffer;
    const auto text = smallText(*this, scale, buffer);
    return text ? QByteArray(text->data(), std::ssize(*text)) : decimalLibrary::toString(*this, scale).toLatin1();
}

QString Decimal::toCzech(int scale) const
{
    QString text = toString(scale).replace('.', ',');
    const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
    // Groups are set from the right, so an insertion does not move the places still to come.
    // "1234567,50" gets spaces at 4 and then at 1. The bound keeps a space from the front of "123"
    // or from behind the minus of "-123".
    for (qsizetype at = (scale > 0 ? text.size() - scale - 1 : text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(at, noBreakSpace);
    return text;
}

Decimal operator+(const Decimal& left, const Decimal& right)
{
    return orLibrary(smallSum(left, right, false), [&] { return decimalLibrary::sum(left, right); });
}

Decimal operator-(const Decimal& left, const Decimal& right)
{
    return orLibrary(smallSum(left, right, true), [&] { return decimalLibrary::difference(left, right); });
}

Decimal operator*(const Decimal& left, const Decimal& right)
{
    return orLibrary(smallProduct(left, right), [&] { return decimalLibrary::product(left, right); });
}

Decimal operator/(const Decimal& left, const Decimal& right)
{
    // The test comes before the division so that a zero divisor gets its own error and not the one
    // wrap() throws for a result that is not finite.
    if (right.isZero())
        throw Error("Nelze dělit nulou.", 1307);
    return DecimalBits::apply(bid128_div, left, right);
}

bool operator==(const Decimal& left, const Decimal& right)
{
    // Values are compared, not bits: 1.5 and 1.50 are equal although their coefficients and
    // exponents differ.
    const auto order = smallOrder(left, right);
    return order ? *order == 0 : decimalLibrary::equal(left, right);
}

std::strong_ordering operator<=>(const Decimal& left, const Decimal& right)
{
    return orLibrary(smallOrder(left, right), [&] { return decimalLibrary::order(left, right); });
}

Decimal operator""_d(const char* digits)
{
    // The literal arrives as its written characters, so 0.1 never passes through a binary double.
    // Digit separators are removed first because parse() refuses them; a form it does not read,
    // such as 1e5, makes value() throw.
    return Decimal::parse(QString::fromLatin1(digits).remove('\'')).value();
}

std::ostream& operator<<(std::ostream& stream, const Decimal& value)
{
    return stream << value.toString().toStdString();
}

namespace decimalLibrary {

Decimal fromScaled(std::int64_t units, int scale)
{
    return DecimalBits::wrap(DecimalBits::shifted(bid128_from_int64(units), -scale));
}

Decimal rounded(const Decimal& number, int scale)
{
    return DecimalBits::round(bid128_round_integral_nearest_away, number, scale);
}

Decimal truncated(const Decimal& number, int scale)
{
    return DecimalBits::round(bid128_round_integral_zero, number, scale);
}

Decimal roundedUp(const Decimal& number, int scale)
{
    // The library rounds toward one of the infinities, so the direction away from zero has to be
    // chosen by the sign.
    return DecimalBits::round(sign(number) < 0 ? bid128_round_integral_negative : bid128_round_integral_positive,
                              number, scale);
}

int sign(const Decimal& number)
{
    const BID_UINT128 bits = DecimalBits::of(number);
    // Zero is tested before the sign bit, which a zero can carry as well.
    if (bid128_isZero(bits))
        return 0;
    return bid128_isSigned(bits) ? -1 : 1;
}

int decimals(const Decimal& number)
{
    int places = 0;
    // Tries one place more each time until cutting there changes nothing: 0.25 gives 0, then 0.2,
    // then 0.25, hence 2. It stops at 34 places at the latest.
    while (places < maxDigits && !equal(truncated(number, places), number))
        ++places;
    return places;
}

std::int64_t toScaled(const Decimal& number, int scale)
{
    _IDEC_flags flags = 0;
    const std::int64_t units = bid128_to_int64_rninta(DecimalBits::shifted(DecimalBits::of(number), scale), &flags);
    // The conversion reports a value outside 64 bits only through this flag, so it must be read
    // before the result is used.
    if (flags & BID_INVALID_EXCEPTION)
        throw Error(QString("Číslo %1 je příliš velké.").arg(number.toCzech(scale)), 39);
    return units;
}

QString toString(const Decimal& number, int scale)
{
    _IDEC_flags flags = 0;
    const BID_UINT128 units =
        bid128_round_integral_nearest_away(DecimalBits::shifted(DecimalBits::of(number), scale), &flags);
    // The padding leaves a digit before the point: 5 units at scale 2 become "005" and then
    // "0.05".
    QString text = digitsOf(units).rightJustified(scale + 1, '0');
    if (scale > 0)
        text.insert(text.size() - scale, '.');
    return sign(number) < 0 && !bid128_isZero(units) ? '-' + text : text;
}

Decimal sum(const Decimal& left, const Decimal& right)
{
    return DecimalBits::apply(bid128_add, left, right);
}

Decimal difference(const Decimal& left, const Decimal& right)
{
    return DecimalBits::apply(bid128_sub, left, right);
}

Decimal product(const Decimal& left, const Decimal& right)
{
    return DecimalBits::apply(bid128_mul, left, right);
}

bool equal(const Decimal& left, const Decimal& right)
{
    _IDEC_flags flags = 0;
    return bid128_quiet_equal(DecimalBits::of(left), DecimalBits::of(right), &flags);
}

std::strong_ordering order(const Decimal& left, const Decimal& right)
{
    // The sign of the difference decides; rounding to nearest does not turn a difference of
    // unequal numbers into zero.
    return sign(difference(left, right)) <=> 0;
}

} // namespace decimalLibrary

} // namespace kolt

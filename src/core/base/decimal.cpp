#include "base/decimal.h"

#include "base/error.h"

#include <bid_conf.h>
#include <bid_functions.h>

#include <ostream>

namespace kolt {

/// The bridge to the library's decimal128, whose functions also want a place for their status flags.
struct DecimalBits {
    static BID_UINT128 of(const Decimal& value) { return {{value.m_low, value.m_high}}; }

    static Decimal wrap(BID_UINT128 bits)
    {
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
        _IDEC_flags flags = 0;
        return wrap(operation(of(left), of(right), BID_ROUNDING_TO_NEAREST, &flags));
    }

    static BID_UINT128 shifted(BID_UINT128 bits, int places)
    {
        _IDEC_flags flags = 0;
        return bid128_scalbn(bits, places, BID_ROUNDING_TO_NEAREST, &flags);
    }

    template <class ToIntegral>
    static Decimal round(ToIntegral toIntegral, const Decimal& value, int scale)
    {
        _IDEC_flags flags = 0;
        return wrap(shifted(toIntegral(shifted(of(value), scale), &flags), -scale));
    }
};

namespace {

constexpr int maxDigits = 34;
constexpr QChar noBreakSpace(0x00a0);

/// The digits of a whole number, without its sign.
QString digitsOf(BID_UINT128 whole)
{
    char buffer[64];
    _IDEC_flags flags = 0;
    bid128_to_string(buffer, whole, &flags); // "+123E+2"
    const QStringList parts = QString::fromLatin1(buffer + 1).split('E');
    return parts[0] == "0" ? parts[0] : parts[0] + QString(parts[1].toInt(), '0');
}

} // namespace

Decimal Decimal::fromScaled(std::int64_t units, int scale)
{
    return DecimalBits::wrap(DecimalBits::shifted(bid128_from_int64(units), -scale));
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    QByteArray plain;
    int digits = 0;
    for (const QChar letter : text) {
        const bool isDigit = letter >= '0' && letter <= '9';
        if (isDigit || ((letter == '-' || letter == '+') && plain.isEmpty()))
            plain += letter.toLatin1();
        else if ((letter == '.' || letter == ',') && !plain.contains('.'))
            plain += '.';
        else if (!letter.isSpace())
            return std::nullopt;
        digits += isDigit;
    }
    if (digits == 0 || digits > 2 * maxDigits)
        return std::nullopt;
    _IDEC_flags flags = 0;
    return DecimalBits::wrap(bid128_from_string(plain.data(), BID_ROUNDING_TO_NEAREST, &flags));
}

Decimal Decimal::rounded(int scale) const
{
    return DecimalBits::round(bid128_round_integral_nearest_away, *this, scale);
}

Decimal Decimal::truncated(int scale) const
{
    return DecimalBits::round(bid128_round_integral_zero, *this, scale);
}

Decimal Decimal::roundedUp(int scale) const
{
    return DecimalBits::round(isNegative() ? bid128_round_integral_negative : bid128_round_integral_positive, *this,
                              scale);
}

int Decimal::sign() const
{
    const BID_UINT128 bits = DecimalBits::of(*this);
    if (bid128_isZero(bits))
        return 0;
    return bid128_isSigned(bits) ? -1 : 1;
}

int Decimal::decimals() const
{
    int places = 0;
    while (places < maxDigits && truncated(places) != *this)
        ++places;
    return places;
}

std::int64_t Decimal::toScaled(int scale) const
{
    _IDEC_flags flags = 0;
    const std::int64_t units = bid128_to_int64_rninta(DecimalBits::shifted(DecimalBits::of(*this), scale), &flags);
    if (flags & BID_INVALID_EXCEPTION)
        throw Error(QString("Číslo %1 je příliš velké.").arg(toCzech(scale)), 39);
    return units;
}

QString Decimal::toString(int scale) const
{
    _IDEC_flags flags = 0;
    const BID_UINT128 units =
        bid128_round_integral_nearest_away(DecimalBits::shifted(DecimalBits::of(*this), scale), &flags);
    QString text = digitsOf(units).rightJustified(scale + 1, '0');
    if (scale > 0)
        text.insert(text.size() - scale, '.');
    return isNegative() && !bid128_isZero(units) ? '-' + text : text;
}

QString Decimal::toCzech(int scale) const
{
    QString text = toString(scale).replace('.', ',');
    const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
    for (qsizetype at = (scale > 0 ? text.size() - scale - 1 : text.size()) - 3; at > firstDigit; at -= 3)
        text.insert(at, noBreakSpace);
    return text;
}

Decimal operator+(const Decimal& left, const Decimal& right)
{
    return DecimalBits::apply(bid128_add, left, right);
}

Decimal operator-(const Decimal& left, const Decimal& right)
{
    return DecimalBits::apply(bid128_sub, left, right);
}

Decimal operator*(const Decimal& left, const Decimal& right)
{
    return DecimalBits::apply(bid128_mul, left, right);
}

Decimal operator/(const Decimal& left, const Decimal& right)
{
    if (right.isZero())
        throw Error("Nelze dělit nulou.", 1307);
    return DecimalBits::apply(bid128_div, left, right);
}

bool operator==(const Decimal& left, const Decimal& right)
{
    _IDEC_flags flags = 0;
    return bid128_quiet_equal(DecimalBits::of(left), DecimalBits::of(right), &flags);
}

std::strong_ordering operator<=>(const Decimal& left, const Decimal& right)
{
    return (left - right).sign() <=> 0;
}

Decimal operator""_d(const char* digits)
{
    return Decimal::parse(QString::fromLatin1(digits).remove('\'')).value();
}

std::ostream& operator<<(std::ostream& stream, const Decimal& value)
{
    return stream << value.toString().toStdString();
}

} // namespace kolt

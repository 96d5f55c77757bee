#pragma once

#include <QByteArray>
#include <QString>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace kolt {

/// An exact decimal number of 34 digits: every amount, rate and quantity. Write constants as `12.5_d`.
class Decimal {
public:
    Decimal() = default;
    template <std::integral Integer>
    Decimal(Integer value) : Decimal(fromScaled(value, 0))
    {}
    template <std::floating_point Inexact>
    Decimal(Inexact) = delete;

    /// 12345 at scale 2 is 123.45.
    static Decimal fromScaled(std::int64_t units, int scale);
    /// Reads "-1234.5" and "1 234,50".
    static std::optional<Decimal> parse(QStringView text);

    /// Halves go away from zero. A negative scale rounds to tens, hundreds and so on.
    Decimal rounded(int scale = 2) const;
    Decimal truncated(int scale = 0) const;
    Decimal roundedUp(int scale = 0) const; ///< away from zero
    Decimal abs() const { return isNegative() ? -*this : *this; }
    bool isZero() const { return sign() == 0; }
    bool isNegative() const { return sign() < 0; }
    int sign() const;
    /// How many decimal places the number needs.
    int decimals() const;

    /// The number rounded to `scale`, in units of its last place. Throws Error when that exceeds 64 bits.
    std::int64_t toScaled(int scale) const;
    int toInt() const { return static_cast<int>(truncated().toScaled(0)); }
    /// For files and SQL: "-1234.5", or with a scale "-1234.50".
    QString toString() const { return toString(decimals()); }
    QString toString(int scale) const;
    /// toString() in bytes, as a server reads it.
    QByteArray toLatin1() const;
    /// For people: "-1 234,50", grouped by no-break spaces.
    QString toCzech(int scale = 2) const;

    Decimal operator-() const { return Decimal() - *this; }
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }

    friend Decimal operator+(const Decimal& left, const Decimal& right);
    friend Decimal operator-(const Decimal& left, const Decimal& right);
    friend Decimal operator*(const Decimal& left, const Decimal& right);
    /// Throws Error on division by zero.
    friend Decimal operator/(const Decimal& left, const Decimal& right);
    friend bool operator==(const Decimal& left, const Decimal& right);
    friend std::strong_ordering operator<=>(const Decimal& left, const Decimal& right);

private:
    friend struct DecimalBits;
    std::uint64_t m_low = 0;
    std::uint64_t m_high = 0x3040000000000000; // zero with exponent 0
};

Decimal operator""_d(const char* digits);
std::ostream& operator<<(std::ostream& stream, const Decimal& value);

} // namespace kolt

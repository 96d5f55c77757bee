#include "platform/dbf/cells.h"

#include "base/reading.h"

#include <QtEndian>

#include <bit>
#include <cmath>

namespace kolt::dbf {

namespace {

bool consistsOf(QByteArrayView cell, std::string_view letters)
{
    return std::ranges::all_of(cell, [&](char letter) { return letter == 0 || letters.find(letter) != letters.npos; });
}

/// Fifteen digits are all that a binary fraction holds exactly.
std::optional<Value> fromInexact(double number)
{
    if (!(std::abs(number) < 1e30))
        return std::nullopt;
    const QStringList parts = QString::number(number, 'e', 14).split('e');
    return *Decimal::parse(parts[0]) * Decimal::fromScaled(1, -parts[1].toInt());
}

} // namespace

std::optional<Value> writtenNumber(QByteArrayView cell, Exponent exponent)
{
    if (consistsOf(cell, " ."))
        return Decimal();
    // A number is written aligned in its field, so a blank inside it is damage, not a separator of thousands.
    const QString text = QString::fromLatin1(cell).remove(QChar::Null).trimmed();
    if (isWrittenNumber(text))
        return Decimal::parse(text);
    bool isNumber = false;
    const double number = exponent == Exponent::Allowed ? text.toDouble(&isNumber) : 0;
    return isNumber ? fromInexact(number) : std::nullopt;
}

std::optional<Value> binaryNumber(QByteArrayView cell)
{
    return fromInexact(std::bit_cast<double>(qFromLittleEndian<quint64>(cell.data())));
}

std::optional<Value> flag(QByteArrayView cell)
{
    if (consistsOf(cell, "FfNn? "))
        return false;
    return consistsOf(cell, "TtYy") ? std::optional<Value>(true) : std::nullopt;
}

std::optional<Value> date(QByteArrayView cell)
{
    // No record of a business is dated before this; an earlier year is a mistyped one.
    constexpr int firstYear = 1800;
    if (consistsOf(cell, " 0"))
        return Date();
    if (!std::ranges::all_of(cell, [](char letter) { return letter >= '0' && letter <= '9'; }))
        return std::nullopt;
    const QByteArray text = cell.toByteArray();
    const Date day(text.first(4).toInt(), text.sliced(4, 2).toInt(), text.last(2).toInt());
    return day.year() >= firstYear ? std::optional<Value>(day) : std::nullopt;
}

std::optional<Value> moment(QByteArrayView cell)
{
    constexpr int secondsInDay = 24 * 60 * 60;
    const auto julianDay = qFromLittleEndian<quint32>(cell.data());
    if (julianDay == 0 || consistsOf(cell, " "))
        return DateTime();
    // Writers store a whole second as 999 milliseconds now and then.
    const qint64 seconds = (qint64(qFromLittleEndian<quint32>(cell.data() + 4)) + 500) / 1000;
    const QDate day = QDate::fromJulianDay(julianDay + seconds / secondsInDay);
    if (seconds > secondsInDay || day.year() < 1 || day.year() > 9999)
        return std::nullopt;
    return DateTime(Date(day), QTime(0, 0).addSecs(seconds % secondsInDay));
}

} // namespace kolt::dbf

/*
 * Keeps calendar days as Julian day numbers, with 0 for the empty date, and converts them to and
 * from ISO and typed text. Every Date made from a QDate or from year, month and day passes one
 * constructor, which turns what is impossible or out of range into the empty date; the readers
 * rely on that instead of checking days and months themselves. DateTime adds seconds of the day
 * and leaves the date part of its work to Date.
 */
#include "base/date.h"

#include <QRegularExpression>

#include <ostream>

namespace kolt {

namespace {

constexpr int firstYear = 100; // the databases keep the empty date as a day of year 1
constexpr int lastYear = 9999;
// Two typed digits below this fall in the 2000s, the others in the 1900s: 69 is 2069, 70 is 1970.
constexpr int centuryPivot = 70;

int fullYear(const QString& digits)
{
    const int year = digits.toInt();
    if (digits.size() > 2)
        return year;
    return year + (year < centuryPivot ? 2000 : 1900);
}

/// The number's last `count` digits, with leading zeros, at `at`.
void putDigits(char* at, int number, int count)
{
    for (int place = count - 1; place >= 0; --place, number /= 10)
        at[place] = static_cast<char>('0' + number % 10);
}

} // namespace

Date::Date(QDate date) : Date()
{
    // Starting from the empty date, only an accepted day overwrites the 0. Days from year 100 on
    // have positive Julian numbers, so none can be taken for the empty date, and it sorts before
    // them.
    if (date.isValid() && date.year() >= firstYear && date.year() <= lastYear)
        m_julianDay = static_cast<int>(date.toJulianDay());
}

Date Date::fromIso(QStringView text)
{
    // The length is tested before the indexing. Text after the tenth character is ignored, which
    // lets DateTime::fromIso() pass its whole text; a part that is no number reads as 0 and ends
    // as the empty date.
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return {};
    return {text.first(4).toInt(), text.sliced(5, 2).toInt(), text.sliced(8, 2).toInt()};
}

// Written out by hand, as every date that a statement binds is: Qt's formatting goes through its calendars.
QString Date::toIso() const
{
    int year = 0, month = 0, day = 0;
    toQDate().getDate(&year, &month, &day);
    if (isEmpty() || year < 1 || year > lastYear)
        return toQDate().toString(Qt::ISODate);
    char text[] = "yyyy-mm-dd";
    putDigits(text, year, 4);
    putDigits(text + 5, month, 2);
    putDigits(text + 8, day, 2);
    return QString::fromLatin1(text, sizeof text - 1);
}

std::optional<Date> Date::parse(const QString& text, Date near)
{
    static const QRegularExpression packed(R"(^(\d\d)(\d\d)(\d\d|\d{4})?$)");
    static const QRegularExpression separated(R"(^(\d\d?)(?:[.,/](\d\d?))?(?:[.,/](\d\d|\d{4})?)?$)");
    const QString typed = QString(text).remove(' ');
    if (typed.isEmpty())
        return Date();
    auto match = packed.match(typed);
    if (!match.hasMatch())
        match = separated.match(typed);
    // Parts that were not typed come from `near`: "1003" is 10 March of its year. If neither
    // pattern matched, the day is 0 and the date comes out empty, as it does for a missing part
    // when `near` is empty.
    const Date date(match.capturedLength(3) ? fullYear(match.captured(3)) : near.year(),
                    match.capturedLength(2) ? match.captured(2).toInt() : near.month(), match.captured(1).toInt());
    return date.isEmpty() ? std::nullopt : std::optional(date);
}

// The time is dropped with an empty date, so that all empty moments compare equal.
DateTime::DateTime(Date date, QTime time)
    : m_date(date), m_seconds(date.isEmpty() ? 0 : time.msecsSinceStartOfDay() / 1000)
{}

DateTime DateTime::fromIso(QStringView text)
{
    // The character between date and time is not looked at. A text without a time gives an invalid
    // QTime, which counts as midnight.
    return DateTime(Date::fromIso(text), QTime::fromString(text.mid(11, 8), Qt::ISODate));
}

std::optional<DateTime> DateTime::parse(const QString& text, Date near)
{
    static const QRegularExpression withTime(R"(^(.*\S)\s+(\d\d?):(\d\d)(?::(\d\d))?\s*$)");
    const auto match = withTime.match(text);
    const auto date = Date::parse(match.hasMatch() ? match.captured(1) : text, near);
    // Without a typed time the captures are empty and read as 0, which is midnight; "25:00" makes
    // an invalid time and is refused below.
    const QTime time(match.captured(2).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
    if (!date || !time.isValid())
        return std::nullopt;
    return DateTime(*date, time);
}

QString DateTime::toIso() const
{
    constexpr int secondsOfDay = 24 * 60 * 60;
    if (isEmpty() || m_seconds < 0 || m_seconds >= secondsOfDay)
        return isEmpty() ? QString() : m_date.toIso() + time().toString(" HH:mm:ss");
    char text[] = " hh:mm:ss";
    // 14:05:30 is 50730 seconds: 50730 / 3600 = 14, 845 minutes % 60 = 5, and 50730 % 60 = 30.
    putDigits(text + 1, m_seconds / 3600, 2);
    putDigits(text + 4, m_seconds / 60 % 60, 2);
    putDigits(text + 7, m_seconds % 60, 2);
    return m_date.toIso() + QLatin1StringView(text, sizeof text - 1);
}

QString DateTime::toCzech() const
{
    return isEmpty() ? QString() : m_date.toCzech() + time().toString(" HH:mm:ss");
}

// Days do not count: from 20 November 2025 to 10 March 2026 it is 12 + 3 - 11 + 1 = 5. An end in
// an earlier month gives 0 or less.
int PocMesDD(Date end, Date start)
{
    return (end.year() - start.year()) * 12 + end.month() - start.month() + 1;
}

std::ostream& operator<<(std::ostream& stream, const Date& date)
{
    return stream << (date.isEmpty() ? "empty date" : date.toCzech().toStdString());
}

} // namespace kolt

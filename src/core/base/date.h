#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <iosfwd>
#include <optional>

namespace kolt {

/// A calendar day, or the empty date: equal to itself, before every day, unchanged by adding to it.
class Date {
public:
    constexpr Date() : m_julianDay(0) {}
    /// An impossible day gives the empty date.
    Date(int year, int month, int day) : Date(QDate(year, month, day)) {}
    explicit Date(QDate date);

    /// Reads "2026-03-10"; anything else is the empty date.
    static Date fromIso(QStringView text);
    /// Reads what people type: "10.3.2026", "10.3.26", "100326", and "10.3." or "10" completed from `near`.
    /// A blank text is the empty date, nonsense is nothing.
    static std::optional<Date> parse(const QString& text, Date near = {});

    bool isEmpty() const { return m_julianDay == 0; }
    int year() const { return toQDate().year(); } ///< 0 for the empty date, like month and day
    int month() const { return toQDate().month(); }
    int day() const { return toQDate().day(); }

    Date operator+(int days) const { return Date(toQDate().addDays(days)); }
    Date operator-(int days) const { return *this + -days; }
    /// Days between two dates; 0 when either is empty.
    int operator-(Date earlier) const { return static_cast<int>(earlier.toQDate().daysTo(toQDate())); }
    Date addMonths(int months) const { return Date(toQDate().addMonths(months)); }
    Date firstOfMonth() const { return {year(), month(), 1}; }
    Date lastOfMonth() const { return firstOfMonth().addMonths(1) - 1; }

    QDate toQDate() const { return isEmpty() ? QDate() : QDate::fromJulianDay(m_julianDay); }
    QString toIso() const;                                               ///< "2026-03-10" or ""
    QString toCzech() const { return toQDate().toString("dd.MM.yyyy"); } ///< "10.03.2026" or ""

    auto operator<=>(const Date&) const = default;

private:
    int m_julianDay;
};

/// A day and a time of the wall clock, to the second; empty when its date is.
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(Date date, QTime time = QTime(0, 0));
    explicit DateTime(const QDateTime& moment) : DateTime(Date(moment.date()), moment.time()) {}

    /// Reads "2026-03-10 14:05:00", also with a "T" in the middle.
    static DateTime fromIso(QStringView text);
    /// A date as Date::parse reads it, optionally followed by "14:05" or "14:05:30".
    static std::optional<DateTime> parse(const QString& text, Date near = {});

    bool isEmpty() const { return m_date.isEmpty(); }
    Date date() const { return m_date; }
    QTime time() const { return QTime::fromMSecsSinceStartOfDay(m_seconds * 1000); }
    QDateTime toQDateTime() const { return {m_date.toQDate(), time()}; }
    QString toIso() const;   ///< "2026-03-10 14:05:00" or ""
    QString toCzech() const; ///< "10.03.2026 14:05:00" or ""

    auto operator<=>(const DateTime&) const = default;

private:
    Date m_date;
    int m_seconds = 0;
};

/// The number of months from the month of `start` to the month of `end`, both included.
int PocMesDD(Date end, Date start);

std::ostream& operator<<(std::ostream& stream, const Date& date);

} // namespace kolt

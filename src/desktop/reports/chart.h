#pragma once

#include "store/query.h"

namespace kolt {

class Database;

/// What the chart window draws.
struct Chart {
    enum Kind { Lines, Bars };

    struct Point {
        Value at; ///< a date for lines, a label for bars
        std::vector<Decimal> values;
    };

    QString title;
    Kind kind;
    /// The captions, one for each value of a point.
    QStringList series;
    std::vector<Point> points;
};

/// Dated amounts of some records.
struct ChartAmounts {
    Query records;
    AnyColumn date;
    Term amount;
};

/// `{"Příjem", {{listed.where(Poklad::pv == MoneyDirection::In), Poklad::datum, Poklad::kcs}}}`
struct ChartSeries {
    QString caption;
    std::vector<ChartAmounts> amounts;
    /// Where a running sum starts.
    Decimal opening;
};

/// Lines of running sums, with a point for the end of each day on which something happened.
/// Amounts without a date count as earlier than all others.
Chart runningChart(Database& db, QString title, const std::vector<ChartSeries>& series);
/// Bars of the sums of the year's twelve months.
Chart monthlyChart(Database& db, QString title, int year, const std::vector<ChartSeries>& series);

} // namespace kolt

/*
 * Turns series of dated amounts into the points of a chart. Both chart functions get their figures
 * from dailySums, which has the database sum each day and gathers all series in one map ordered by
 * date. runningChart then accumulates these days, while monthlyChart sorts them into twelve fixed
 * points.
 */
#include "reports/chart.h"

#include "store/database.h"

namespace kolt {

namespace {

using DailySums = std::map<Date, std::vector<Decimal>>;

DailySums dailySums(Database& db, const std::vector<ChartSeries>& series)
{
    DailySums days;
    for (size_t i = 0; i < series.size(); ++i)
        for (const auto& [records, date, amount] : series[i].amounts)
            for (const Values& day : db.rows(records.unordered().groupBy({date}), {date, sumOf(amount)}))
                days.try_emplace(day[0].date(), series.size()).first->second[i] += day[1].number();
    return days;
}

Chart emptyChart(QString title, Chart::Kind kind, const std::vector<ChartSeries>& series)
{
    Chart chart{std::move(title), kind};
    for (const ChartSeries& each : series)
        chart.series << each.caption;
    return chart;
}

void addTo(std::vector<Decimal>& sums, const std::vector<Decimal>& amounts)
{
    std::ranges::transform(sums, amounts, sums.begin(), std::plus());
}

} // namespace

Chart runningChart(Database& db, QString title, const std::vector<ChartSeries>& series)
{
    Chart chart = emptyChart(std::move(title), Chart::Lines, series);
    std::vector<Decimal> running;
    for (const ChartSeries& each : series)
        running.push_back(each.opening);
    for (const auto& [day, amounts] : dailySums(db, series)) {
        addTo(running, amounts);
        // Undated amounts raise the sums but give no point: an opening of 100, 20 undated and 5 on
        // the first day start the line at 125.
        if (!day.isEmpty())
            chart.points.push_back({day, running});
    }
    return chart;
}

Chart monthlyChart(Database& db, QString title, int year, const std::vector<ChartSeries>& series)
{
    Chart chart = emptyChart(std::move(title), Chart::Bars, series);
    // All months exist beforehand, so one without amounts shows zero and March is found at index
    // 2.
    for (const char* month : {"I.", "II.", "III.", "IV.", "V.", "VI.", "VII.", "VIII.", "IX.", "X.", "XI.", "XII."})
        chart.points.push_back({month, std::vector<Decimal>(series.size())});
    for (const auto& [day, amounts] : dailySums(db, series))
        if (!day.isEmpty() && day.year() == year)
            addTo(chart.points[day.month() - 1].values, amounts);
    return chart;
}

} // namespace kolt

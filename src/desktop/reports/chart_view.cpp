/*
 * Draws a Chart with Qt Charts and returns it as a widget. newChartView has addLines or addBars
 * add the series and return the matching horizontal axis, and takes the vertical one from
 * amountAxis. Series and axes must both belong to the QChart before they are attached to each
 * other, so that step comes last.
 */
#include "reports/chart_view.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>

namespace kolt {

namespace {

constexpr QRgb seriesColours[] = {0x2a6fb0, 0xe08a1e, 0x3d9a50, 0xc0392b, 0x7d5ba6, 0x5f6b73};
constexpr int dateTicks = 7;

QColor colourOf(int series)
{
    // From the seventh series on, the colours repeat.
    return seriesColours[series % std::size(seriesColours)];
}

/// Only a position on the screen; the amounts themselves stay exact.
qreal plotted(const Decimal& amount)
{
    return amount.toString().toDouble();
}

QDateTime plotted(Date day)
{
    return day.toQDate().startOfDay();
}

QAbstractAxis* addLines(QChart& drawing, const Chart& chart)
{
    for (int i = 0; i < chart.series.size(); ++i) {
        QList<QPointF> points;
        for (const Chart::Point& point : chart.points)
            points << QPointF(plotted(point.at.date()).toMSecsSinceEpoch(), plotted(point.values[i]));
        auto* line = new QLineSeries;
        line->setName(chart.series[i]);
        line->setPen(QPen(colourOf(i), 2));
        // Markers on more than 40 points would crowd the line.
        line->setPointsVisible(points.size() <= 40);
        line->replace(points);
        drawing.addSeries(line);
    }
    auto* dates = new QDateTimeAxis;
    dates->setFormat("dd.MM.yyyy");
    dates->setTickCount(dateTicks);
    if (!chart.points.empty()) {
        // The span is widened so that every tick falls on another day.
        const Date first = chart.points.front().at.date();
        // Rounded up to whole days: dates 10 days apart give a step of 10 / 6 + 1 = 2 and a range
        // of 12 days. A single day gives a step of 1, so the range is never empty.
        const int step = (chart.points.back().at.date() - first) / (dateTicks - 1) + 1;
        // The six hours make up for a change to summer time. Six days with an hour lost would put
        // the ticks 23 h 50 min apart, and the second would still fall on the first day.
        dates->setRange(plotted(first), plotted(first + step * (dateTicks - 1)).addSecs(3600 * 6));
    }
    return dates;
}

QAbstractAxis* addBars(QChart& drawing, const Chart& chart)
{
    auto* bars = new QBarSeries;
    bars->setBarWidth(0.75);
    for (int i = 0; i < chart.series.size(); ++i) {
        auto* set = new QBarSet(chart.series[i]);
        set->setColor(colourOf(i));
        for (const Chart::Point& point : chart.points)
            set->append(plotted(point.values[i]));
        bars->append(set);
    }
    drawing.addSeries(bars);
    auto* labels = new QBarCategoryAxis;
    for (const Chart::Point& point : chart.points)
        labels->append(point.at.toCzech());
    return labels;
}

/// Round numbers that take in zero and every value.
QValueAxis* amountAxis(const Chart& chart)
{
    Decimal lowest = 0;
    // Gives the axis a height even when there are no amounts or all are zero.
    Decimal highest = 10;
    for (const Chart::Point& point : chart.points)
        for (const Decimal& value : point.values) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    auto* axis = new QValueAxis;
    axis->setLabelFormat("%.0f");
    axis->setRange(plotted(lowest), plotted(highest));
    // Rounds the range set just before, so it has to follow setRange().
    axis->applyNiceNumbers();
    return axis;
}

} // namespace

// The view takes ownership of the chart, and the chart of its series and axes. The widget has no
// parent yet, so the caller has to give it one or delete it.
QWidget* newChartView(const Chart& chart)
{
    auto* drawing = new QChart;
    drawing->setLocale(QLocale::Czech);
    drawing->setLocalizeNumbers(true);
    drawing->setBackgroundRoundness(0);
    drawing->legend()->setAlignment(Qt::AlignBottom);
    drawing->addAxis(chart.kind == Chart::Lines ? addLines(*drawing, chart) : addBars(*drawing, chart),
                     Qt::AlignBottom);
    drawing->addAxis(amountAxis(chart), Qt::AlignLeft);
    for (QAbstractSeries* series : drawing->series())
        for (QAbstractAxis* axis : drawing->axes())
            series->attachAxis(axis);

    auto* view = new QChartView(drawing);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

} // namespace kolt

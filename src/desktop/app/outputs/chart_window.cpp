/*
 * Offers charts in a menu and shows the chosen one in a dialog, as a drawing and as a table of its
 * figures. A chart is computed only once its entry is chosen, under a progress window; one without
 * points ends in a message instead of the dialog.
 */
#include "app/outputs/chart_window.h"

#include "app/dialogs/dialog.h"
#include "app/dialogs/frmteplo.h"
#include "app/dialogs/popup_menu.h"
#include "reports/chart_view.h"

#include <QHeaderView>
#include <QTableWidget>

namespace kolt {

namespace {

QWidget* newPointsTable(const Chart& chart)
{
    // The first column is the point's own, so the series are shifted by one: two series make three
    // columns, and column 2 reads values[1]. Each point must hold a value for every series.
    auto* table = new QTableWidget(chart.points.size(), chart.series.size() + 1);
    table->setHorizontalHeaderLabels(QStringList{chart.kind == Chart::Lines ? "Datum" : "Období"} + chart.series);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setTabKeyNavigation(false);
    table->setAlternatingRowColors(true);
    for (int row = 0; row < table->rowCount(); ++row) {
        const Chart::Point& point = chart.points[row];
        table->setItem(row, 0, new QTableWidgetItem(point.at.toCzech()));
        for (int column = 1; column < table->columnCount(); ++column) {
            auto* amount = new QTableWidgetItem(point.values[column - 1].toCzech());
            amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, amount);
        }
    }
    return table;
}

Chart computed(Aplikace& oApp, const ChartEntry& entry)
{
    // Destroyed on return, so the progress window is gone before the caller opens the dialog.
    const frmteplo waiting(oApp, "Počítám. Čekejte...");
    return entry.compute();
}

} // namespace

void grafy(Aplikace& oApp, const Chart& chart)
{
    if (chart.points.empty())
        return oApp.oMsg.Info("Pro graf nejsou žádná data.", chart.title);
    Dialog dialog(oApp, chart.title);
    dialog.okCaption = "Zavřít";
    dialog.cancelCaption.clear();
    dialog.size = {1000, 620};
    dialog.run(Stack{label(chart.title, TextStyle::Heading),
                     Tabs{{"&Graf", custom([&](Binder&) { return newChartView(chart); })},
                          {"&Tabulka", custom([&](Binder&) { return newPointsTable(chart); })}}});
}

void chartMenu(Aplikace& oApp, const std::vector<ChartEntry>& charts)
{
    std::vector<PopupEntry> entries;
    // The actions refer to the caller's charts without copying them, which holds because popupMenu
    // runs the chosen one before it returns.
    for (const ChartEntry& entry : charts)
        entries.push_back({entry.caption, [&] { grafy(oApp, computed(oApp, entry)); },
                           entry.kind == Chart::Lines ? "Čárový graf" : "Sloupcový graf"});
    popupMenu(oApp, entries);
}

} // namespace kolt

/*
 * Lets the user pick which company of the configuration to take over. The row chosen last time is
 * preselected, the list writes each move of the selection into a variable of Prevod_0, and the
 * confirmed row is turned into a record number, remembered and returned.
 */
#include "app/dialogs/dialog.h"
#include "company/keys/transfer.h"
#include "import/road.h"

#include <QHeaderView>
#include <QTableWidget>

namespace kolt {

namespace {

/// " 2. Vrba a syn s.r.o.": the record number and the company's name.
QString lineOf(const ConfiguredCompany& company)
{
    // The name is put in last, so a percent sign followed by a digit in it is not taken for a
    // placeholder.
    return QString("%1. %2").arg(company.number, 2).arg(company.name);
}

QTableWidget* companyList(const std::vector<ConfiguredCompany>& companies, int& chosen, Dialog& dialog)
{
    auto* list = new QTableWidget(static_cast<int>(companies.size()), 1);
    list->setObjectName("lstVyberUzi");
    // One column of lines under the label, without a heading of its own; the column keeps its name.
    list->setHorizontalHeaderLabels({"Firma"});
    list->horizontalHeader()->setStretchLastSection(true);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setMinimumHeight(200);
    for (int row = 0; row < std::ssize(companies); ++row)
        list->setItem(row, 0, new QTableWidgetItem(lineOf(companies[row])));
    // The preselected row is set before the signal is connected; chosen already holds it.
    list->setCurrentCell(chosen, 0);
    // Both callbacks refer to variables of Prevod_0, which stay alive while its dialog runs. The
    // row is -1 when no cell is current.
    QObject::connect(list, &QTableWidget::currentCellChanged, list, [&chosen](int row) { chosen = row; });
    // Activating a line confirms the dialog at once, with the row that is current.
    QObject::connect(list, &QTableWidget::cellActivated, list, [&dialog] { dialog.finish(true); });
    return list;
}

} // namespace

// Expects a list that is not empty; ImporterRoad asks only when there is more than one company.
std::optional<int> Prevod_0(Aplikace& oApp, const std::vector<ConfiguredCompany>& companies)
{
    Company& company = oApp.company();
    const int lastChosen = company[nVrkZdrojUzivatel];
    const auto last =
        std::ranges::find_if(companies, [&](const ConfiguredCompany& one) { return one.number == lastChosen; });
    // The iterator becomes a row index: with companies 3, 7 and 9 and 7 chosen last, it is 1. A
    // number no longer in the configuration falls back to the first row.
    int chosen = last == companies.end() ? 0 : static_cast<int>(last - companies.begin());
    Dialog dialog(oApp, "Načtení dat");
    dialog.size = QSize(420, 300);
    const Item list = custom([&](Binder&) { return companyList(companies, chosen, dialog); });
    // Cancelling, or confirming with no row selected, leaves the remembered choice untouched.
    if (!dialog.run(Stack{label("Vyberte firmu:"), list}) || chosen < 0)
        return std::nullopt;
    // The record number and not the row is stored and returned, because the caller looks the
    // record up by number and rows shift when companies are added.
    const int number = companies[static_cast<std::size_t>(chosen)].number;
    company.oFConfig.set(nVrkZdrojUzivatel, number).UlozHodnotu(nVrkZdrojUzivatelInfo());
    return number;
}

} // namespace kolt

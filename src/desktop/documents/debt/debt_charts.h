#pragma once

#include "app/outputs/chart_window.h"
#include "books/payable_registers.h"

namespace kolt {

class Company;

/// The words of a register's charts.
struct DebtChartTitles {
    QString balance;  ///< the chart of what is owed, and the name of the register's debts
    QString running;  ///< the chart of running sums
    QString owed;     ///< the one line of the balance
    QString months;   ///< the title of the monthly chart, before its year
    QString recorded; ///< the line of what was entered
};

/// What a register of receivables or payables owes day by day, its running sums of what was entered, fell due and was
/// paid, both over the period that the listed documents span, and its twelve months of the processed year.
std::vector<ChartEntry> debtCharts(Company& company, const PayableRegister& payable, const Query& listed,
                                   const DebtChartTitles& titles);

} // namespace kolt

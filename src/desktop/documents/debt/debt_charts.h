#pragma once

#include "app/outputs/chart_window.h"
#include "books/payments/payable_registers.h"

namespace kolt {

/// What sets one register's charts of receivables or payables apart from another's.
struct DebtChartProfile {
    /// Of the amounts: "závazků z přijatých zálohových faktur".
    QString ofWhat;
    /// The day on which a document enters the books: its arrival, or its date.
    Column<Date> recorded;
    /// Of the three running sums: "Došlé", "Splatné", "Zaplacené".
    QStringList series;
    /// "Stav závazků".
    QString balanceSeries;
    /// "Vývoj závazků po měsících".
    QString monthsEntry;
};

/// The balance, the running sums and the months of a register's documents and their payments, in the accounting
/// currency. The period of the first two runs from the first to the last `datum` of the `listed` documents.
std::vector<ChartEntry> debtCharts(Company& company, const PayableRegister& payable, const Query& listed,
                                   const DebtChartProfile& profile);

} // namespace kolt

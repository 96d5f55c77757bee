#pragma once

#include "reports/list_report.h"

namespace kolt {

/// One line of a list, whether it goes to paper or to a spreadsheet.
struct ListLine {
    enum Kind { Heading, Opening, Entry, Row, Subtotal, Total };

    Kind kind;
    /// One for each of the list's columns, or of the rows' columns in a Row. An empty text is an empty cell.
    Values values;
    /// The sums of the rows' columns, in a Subtotal or Total of a list that adds up any.
    Values rowSums;
    QString label;
    bool onNewPage = false;
};

/// The report with every column's caption and shape filled in.
ListReport completed(ListReport report);

/// Reads the records of a completed report and gives its lines in order, with balances and totals worked out.
void forEachLine(Database& db, const ListReport& report, const std::function<void(const ListLine&)>& visit);

} // namespace kolt

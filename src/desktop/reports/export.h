#pragma once

#include "platform/spreadsheet.h"
#include "reports/source.h"

namespace kolt {

/// One way to write a register's records to a file:
///
///     {"plné tvary karet"}
///     {"zkrácené tvary karet", {{"IČO", Cisico::ico}, {"Název", Cisico::nazev}}}
struct ExportShape {
    QString caption;
    /// Without any, every field goes out under its own name, except those that begin with "id".
    ReportColumns columns;
    /// With these, each row is a line that starts with its header's columns; a header without rows gives none.
    std::optional<ReportRows> rows;
};

/// Writes the records and returns the number of lines. XML keeps the "id" fields of full records.
int writeExport(Database& db, const ReportSource& records, const ExportShape& shape, SheetFormat format,
                const QString& file);

/// Completed columns, and those of their rows, as a spreadsheet has them.
std::vector<SheetColumn> sheetColumns(ReportColumns columns, const std::optional<ReportRows>& rows);

} // namespace kolt

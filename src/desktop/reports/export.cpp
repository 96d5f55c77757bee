/*
 * Turns records into spreadsheet lines, either one for each record or one for each row that
 * belongs to it. The columns are completed first, because the sheet needs their captions, widths
 * and scales before the first line is written. The same columns then drive the reading, so that
 * values stand in the order of the headings.
 */
#include "reports/export.h"

#include "base/error.h"

namespace kolt {

namespace {

constexpr int widestColumn = 40;

ReportColumns everyField(const Table& table, bool withIds)
{
    ReportColumns columns;
    for (const ColumnInfo& info : table.columns())
        if (withIds || !info.name.startsWith("id", Qt::CaseInsensitive))
            columns.push_back({info.name, info.column});
    return columns;
}

int charactersOf(const Shape& shape)
{
    switch (shape.type) {
    case Type::Flag:
    case Type::Date:
        return 10;
    case Type::DateTime:
        return 19;
    default:
        // A width of 12 stays 12, one of 60 becomes 40, and an unset width of 0 also gets 40.
        return shape.width > 0 ? std::min(shape.width, widestColumn) : widestColumn;
    }
}

} // namespace

std::vector<SheetColumn> sheetColumns(ReportColumns columns, const std::optional<ReportRows>& rows)
{
    // The rows' columns go last, matching the order in which writeExport joins the values.
    if (rows)
        std::ranges::copy(ReportSource(rows->query).completed(rows->columns), std::back_inserter(columns));
    std::vector<SheetColumn> sheet;
    for (const ReportColumn& column : columns) {
        const QString& name = column.sheetName ? *column.sheetName : *column.caption;
        const int width = std::max<int>(charactersOf(*column.shape), name.size());
        sheet.push_back({name, width, column.shape->scale});
    }
    return sheet;
}

int writeExport(Database& db, const ReportSource& records, const ExportShape& shape, SheetFormat format,
                const QString& file)
{
    const bool isFull = shape.columns.empty() && records.table();
    const ReportColumns columns =
        records.completed(isFull ? everyField(*records.table(), format == SheetFormat::Xml) : shape.columns);
    const auto sheet = SheetWriter::create(format, file, "Kolt data", sheetColumns(columns, shape.rows));
    int lines = 0;
    const auto add = [&](const Values& values) {
        sheet->addRow(values);
        ++lines;
    };
    records.forEach(db, columns, [&](const Record* header, const Values& values) {
        if (!shape.rows)
            return add(values);
        KOLT_ASSERT(header);
        shape.rows->of(*header).forEach(db, shape.rows->columns, [&](const Record*, Values row) {
            // The header's values are repeated in front of each of its rows, so three rows give
            // three lines.
            row.insert(row.begin(), values.begin(), values.end());
            add(row);
        });
    });
    sheet->finish();
    return lines;
}

} // namespace kolt

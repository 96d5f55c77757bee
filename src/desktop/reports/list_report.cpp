/*
 * Prints a list on pages or writes it to a spreadsheet, both from one completed copy of the
 * report. Paper output goes through a flow that repeats the letterhead and numbers each page as it
 * leaves. The sheet takes the lines of forEachLine one by one and spreads each over the columns of
 * the list and of its rows.
 */
#include "reports/list_report.h"

#include "company/company.h"
#include "reports/export.h"
#include "reports/list_lines.h"
#include "reports/paper/letterhead.h"
#include "reports/paper/list_body.h"

namespace kolt {

namespace {

using namespace paper;

constexpr int longestSelection = 400; // characters; it is repeated on every page

QSizeF pageSizeOf(const ListReport& report)
{
    // Automatic turns the page when the columns need more than 182 mm, which is 210 less two
    // margins of 14.
    const bool isWide = report.orientation == Orientation::Automatic ? leastWidth(report) > a4.width() - 2 * margin
                                                                     : report.orientation == Orientation::Landscape;
    return isWide ? a4.transposed() : a4;
}

void layOutList(Company& company, const ListReport& report, const PageSink& sink)
{
    const QString footer = printedBy(company);
    int pages = 0;
    Flow flow(pageSizeOf(report), [&](Page& page) {
        addFooter(page, footer, QString("Strana %1").arg(++pages));
        sink(page);
    });
    const QString selection =
        report.selection.size() > longestSelection ? report.selection.left(longestSelection) + "…" : report.selection;
    const auto printHeading = [&] { printLetterhead(flow, flow.body(), company, report.title, selection); };
    // The first page needs its own call, because a repeated part runs only after a page break.
    printHeading();
    flow.repeat(printHeading);

    const int records = printListBody(flow, flow.body(), company.db, report);
    flow.advance(1.5 * mm);
    flow.paragraph(flow.body().inset(1.1 * mm), QString("Počet záznamů: %1").arg(records), smallPrint);
    flow.finish();
}

/// Rows stand to the right of their header's columns, and a label in the first cell if that is free.
void addToSheet(SheetWriter& sheet, const ListReport& report, const ListLine& line)
{
    const Values& own = line.kind == ListLine::Row ? Values() : line.values;
    const Values& ofRows = line.kind == ListLine::Row ? line.values : line.rowSums;
    // With 3 list columns and 2 of rows, an Entry fills cells 0 to 2, a Row cells 3 and 4, and a
    // total may fill all five.
    Values cells(report.columns.size() + (report.rows ? report.rows->columns.size() : 0), Value(""));
    std::ranges::copy(own, cells.begin());
    std::ranges::copy(ofRows, cells.begin() + report.columns.size());
    // A value already in the first cell wins, and the label is then left out, though the line is
    // still bold.
    if (!line.label.isEmpty() && cells.front() == "")
        cells.front() = line.label;
    sheet.addRow(cells, line.label.isEmpty() ? SheetWriter::Normal : SheetWriter::Bold);
}

void writeListSheet(Database& db, const ListReport& report, const QString& file)
{
    const auto sheet =
        SheetWriter::create(SheetFormat::Xlsx, file, report.title, sheetColumns(report.columns, report.rows));
    forEachLine(db, report, [&](const ListLine& line) {
        if (!report.sheetOfLinesOnly || line.kind == ListLine::Entry || line.kind == ListLine::Row)
            addToSheet(*sheet, report, line);
    });
    sheet->finish();
}

} // namespace

Printout printout(Company& company, ListReport report)
{
    // Shared, so that both functions and their copies keep the report alive after this call
    // returns.
    const auto list = std::make_shared<const ListReport>(completed(std::move(report)));
    return {list->title, [&company, list](const PageSink& sink) { layOutList(company, *list, sink); },
            [&company, list](const QString& file) { writeListSheet(company.db, *list, file); }};
}

} // namespace kolt

/*
 * Builds printouts of single documents, runs of documents and label sheets, and the form of a
 * record card. A printout holds a function that does the layout only when it is given a page sink,
 * and in a run each record is laid out before the next is visited. Documents go through a flow
 * that breaks pages, while labels are placed on a fixed grid.
 */
#include "reports/form_report.h"

#include "company/company.h"
#include "reports/paper/grid.h"
#include "reports/paper/letterhead.h"

namespace kolt {

namespace {

using namespace paper;

/// A document's pages are held back until its last one, so that each can say how many there are.
void layOutForm(Company& company, const PrintedForm& form, const PageSink& sink)
{
    std::vector<Page> pages;
    Flow flow(form.orientation == Orientation::Landscape ? a4.transposed() : a4,
              [&](Page& page) { pages.push_back(std::move(page)); });
    // This only registers the name for later pages; the first page begins directly with the
    // blocks.
    flow.repeat([&] {
        flow.paragraph(flow.body(), form.name, strong);
        flow.advance(3 * mm);
    });
    stack(form.blocks)({flow, flow.body(), company});
    flow.finish();

    for (size_t i = 0; i < pages.size(); ++i) {
        addFooter(pages[i], form.footer.value_or(printedBy(company)), form.pageNumber.arg(i + 1).arg(pages.size()));
        sink(pages[i]);
    }
}

void forEachRecord(Database& db, const ReportSource& records, const std::function<void(const Record&)>& visit)
{
    records.forEach(db, {}, [&](const Record* record, const Values&) {
        KOLT_ASSERT(record);
        visit(*record);
    });
}

ReportColumns captionedFields(const Table& table)
{
    ReportColumns columns;
    for (const ColumnInfo& info : table.columns())
        if (!info.caption.isEmpty())
            columns.push_back(info.column);
    return columns;
}

void addLabel(Page& page, const QRectF& label, QStringList lines)
{
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    const QRectF inner = label.adjusted(7 * mm, 4 * mm, -5 * mm, -4 * mm);
    Style style{10, true};
    // Lines that fit keep 10 points; lines that need twice the inner height are scaled by 0.5 to 5
    // points. Counting at least one line avoids a division by zero when all are blank.
    style.points *= std::min(1.0, inner.height() / (std::max<int>(lines.size(), 1) * style.lineHeight()));
    qreal top = inner.center().y() - lines.size() * style.lineHeight() / 2;
    for (const QString& line : std::as_const(lines)) {
        page.marks.push_back({{inner.left(), top, inner.width(), style.lineHeight()}, TextMark{line, style}});
        top += style.lineHeight();
        style.bold = false;
    }
}

} // namespace

Printout printout(Company& company, PrintedForm form)
{
    // The form is copied into the function, but the company is held by reference and must outlive
    // the printout.
    return {form.name, [&company, form](const PageSink& sink) { layOutForm(company, form, sink); }};
}

Printout printout(Company& company, QString title, ReportSource records,
                  std::function<PrintedForm(const Record&)> formOf)
{
    return {std::move(title), [&company, records, formOf](const PageSink& sink) {
                forEachRecord(company.db, records,
                              [&](const Record& record) { layOutForm(company, formOf(record), sink); });
            }};
}

PrintedForm recordCard(const QString& title, const Record& record, const ReportColumns& columns)
{
    const ReportSource source(Records{record});
    Facts fields;
    for (const ReportColumn& column : source.completed(columns.empty() ? captionedFields(record.table()) : columns)) {
        const QString text = shown(valueOf(column, record), column);
        // A dash marks an empty field, unless the column is meant to leave its zeros blank.
        fields.push_back(
            {*column.caption, text.isEmpty() && !column.hidesZero ? "–" : text, fields.empty() ? strong : normal});
    }
    return {title, {letterhead(title), facts(fields)}};
}

Printout labels(Company& company, QString title, ReportSource records,
                std::function<QStringList(const Record&)> linesOf, LabelSheet sheet)
{
    const auto layOut = [&company, records, linesOf, sheet](const PageSink& sink) {
        const QSizeF size(a4.width() / sheet.across, a4.height() / sheet.down);
        Page page{a4};
        int used = 0;
        forEachRecord(company.db, records, [&](const Record& record) {
            // With 3 labels across, the fifth has used = 4 and goes to column 1 of row 1, both
            // counted from 0.
            const QPointF corner(used % sheet.across * size.width(), used / sheet.across * size.height());
            addLabel(page, {corner, size}, linesOf(record));
            used = (used + 1) % (sheet.across * sheet.down);
            // The count is back at 0, so the sheet is full; a blank one takes its place.
            if (used == 0)
                sink(std::exchange(page, {a4}));
        });
        // A partly filled last sheet still has to go out; without records there is none.
        if (used > 0)
            sink(page);
    };
    return {std::move(title), layOut};
}

} // namespace kolt

/*
 * Prints a list report by passing each line from forEachLine to a ListBody, which picks the grid
 * and the look by the kind of line. One grid serves the records; a second one, indented and half a
 * point smaller, exists only when the report has rows beneath its records. Both are fitted once,
 * so the columns stay in place through the whole list and under the repeated captions.
 */
#include "reports/paper/list_body.h"

#include "reports/list_lines.h"
#include "reports/paper/grid.h"

namespace kolt::paper {

namespace {

constexpr qreal rowIndent = 8 * mm;

class ListBody {
public:
    ListBody(Flow& flow, Span span, const ListReport& report)
        : m_flow(flow), m_span(span), m_grid(report.columns, span, listPoints)
    {
        // Row lines and row sums use m_rows without a check, so they may come only from a report
        // that has rows.
        if (report.rows)
            m_rows.emplace(report.rows->columns, Span{span.left + rowIndent, span.width - rowIndent}, listPoints - 0.5);
    }

    int entries() const { return m_entries; }

    void printCaptions()
    {
        m_flow.need(4 * m_grid.lineHeight());
        m_grid.printCaptions(m_flow);
        if (m_rows)
            m_rows->printCaptions(m_flow);
    }

    void print(const ListLine& line)
    {
        switch (line.kind) {
        case ListLine::Heading:
            return printHeading(line);
        case ListLine::Opening:
            return m_grid.printLine(m_flow, line.values, Grid::Look::Plain, line.label);
        case ListLine::Entry:
            return printEntry(line);
        case ListLine::Row:
            return m_rows->printLine(m_flow, line.values);
        case ListLine::Subtotal:
        case ListLine::Total:
            return printTotal(line);
        }
    }

private:
    void printHeading(const ListLine& line)
    {
        // Breaks only if a record was printed since the last heading. The first heading thus stays
        // on the first page, and headings that follow each other directly share one.
        if (line.onNewPage && m_entries > m_entriesAtHeading)
            m_flow.breakPage();
        m_entriesAtHeading = m_entries;
        m_flow.need(4 * m_grid.lineHeight()); // never alone at the foot of a page
        m_flow.advance(2 * mm);
        m_flow.paragraph(m_span.inset(1.1 * mm), line.label, {listPoints + 1, true});
        m_flow.advance(0.6 * mm);
    }

    void printEntry(const ListLine& line)
    {
        // Only entries count as records; opening lines, rows and totals leave the returned number
        // alone.
        ++m_entries;
        if (m_rows)
            m_flow.need(3 * m_grid.lineHeight()); // a header stays with its first row
        m_grid.printLine(m_flow, line.values, m_rows ? Grid::Look::Strong : Grid::Look::Plain);
    }

    // One total can print two lines with the same label, one under the record columns and one
    // under the row columns. A part without values is left out.
    void printTotal(const ListLine& line)
    {
        if (!line.values.empty())
            m_grid.printLine(m_flow, line.values, Grid::Look::Total, line.label);
        if (!line.rowSums.empty())
            m_rows->printLine(m_flow, line.rowSums, Grid::Look::Total, line.label);
        m_flow.advance(1.5 * mm);
    }

    Flow& m_flow;
    Span m_span;
    Grid m_grid;
    std::optional<Grid> m_rows;
    int m_entries = 0;
    int m_entriesAtHeading = 0;
};

} // namespace

qreal leastWidth(const ListReport& report)
{
    // The indent belongs to the width the rows need. They are measured at listPoints though
    // printed slightly smaller, so the result is on the generous side.
    const qreal rows = report.rows ? rowIndent + Grid::leastWidth(report.rows->columns, listPoints) : 0;
    return std::max(Grid::leastWidth(report.columns, listPoints), rows);
}

int printListBody(Flow& flow, Span span, Database& db, const ListReport& report)
{
    ListBody body(flow, span, report);
    body.printCaptions();
    flow.repeat([&] { body.printCaptions(); });
    forEachLine(db, report, [&](const ListLine& line) { body.print(line); });
    // The callback refers to the local body, so it has to be withdrawn before this function
    // returns.
    flow.stopRepeating();
    return body.entries();
}

} // namespace kolt::paper

/*
 * Turns a set of report columns into fixed cell positions, then prints a caption band and value
 * lines into a Flow. The constructor settles the geometry once: it lowers the type size until the
 * least widths fit, shares out the remaining width and keeps one inset span per column in m_cells.
 * The print methods only read that state, so captions and lines printed by one grid line up. A
 * line is first broken into text per cell, the tallest cell decides its height, and printCells
 * then sets the cells side by side, one text line at a time.
 */
#include "reports/paper/grid.h"

#include <numeric>

namespace kolt::paper {

namespace {

constexpr qreal cellPadding = 1.1 * mm;
constexpr qreal linePadding = 0.55 * mm;
constexpr int longestName = 45;  // characters that a name or a memo asks for at most
constexpr int shortestName = 16; // and those it keeps however tight the page is
constexpr int usualDigits = 8;   // before the decimal comma; rare larger amounts are set smaller

bool isNumeric(const ReportColumn& column)
{
    return column.shape->type == Type::Number || column.shape->type == Type::Integer;
}

/// A text long enough to be wrapped, and to give or take room.
bool isElastic(const ReportColumn& column)
{
    // A count given on the column outranks the width of its shape, and 0 in both means no limit,
    // hence elastic. A text of 16 characters keeps a fixed width, one of 17 may wrap.
    const int characters = column.characters > 0 ? column.characters : column.shape->width;
    return column.shape->type == Type::Text && (characters == 0 || characters > shortestName);
}

/// A text as wide as the column's values usually are at most.
QString specimen(const ReportColumn& column, int nameLimit)
{
    const Shape& shape = *column.shape;
    const auto characters = [&](int usual) { return column.characters > 0 ? column.characters : usual; };
    switch (shape.type) {
    case Type::Text:
        // With a nameLimit of 45 a name of 30 characters is measured as 30 letters and one of 200
        // as 45; with 16 both are measured as 16.
        if (isElastic(column))
            return QString(std::min(characters(shape.width > 0 ? shape.width : nameLimit), nameLimit), 'c');
        return QString(characters(shape.width), '0') + '.'; // capitals are a little wider than digits
    case Type::Number: {
        // For a width of 15 and a scale of 2 this gives min(13, 8) = 8 digits before the comma.
        // The clamp keeps at least one digit when scale and width are equal. The sample is
        // negative so that a minus sign has room too.
        const int digits = std::clamp(characters(std::min(shape.width - shape.scale, usualDigits)), 1, 18);
        return (-Decimal::fromScaled(1, 1 - digits)).toCzech(shape.scale);
    }
    case Type::Integer:
        return QString(characters(std::min(shape.width, usualDigits)), '0');
    case Type::Flag:
        return "Ano";
    case Type::Date:
        return "00.00.0000";
    case Type::DateTime:
        return "00.00.0000 00:00:00";
    }
    return {};
}

qreal columnWidth(const ReportColumn& column, qreal points, int nameLimit)
{
    qreal width = widthOf(specimen(column, nameLimit), {points});
    // A caption may wrap between words, so its longest word, measured in bold, is a lower bound
    // for the column. The extra unit keeps a rounding difference from breaking a word that just
    // fits.
    for (const QString& word : column.caption->split(' '))
        width = std::max(width, widthOf(word, {points, true}) + 1);
    return width + 2 * cellPadding;
}

qreal totalWidth(const ReportColumns& columns, qreal points, int nameLimit)
{
    qreal total = 0;
    for (const ReportColumn& column : columns)
        total += columnWidth(column, points, nameLimit);
    return total;
}

/// The type size at which the columns fit, down to what can still be read.
qreal fittingPoints(const ReportColumns& columns, qreal width, qreal points)
{
    // From 8.5 the sizes tried are 8.5, 8, 7.5 and so on down to 5. The columns may still be too
    // wide then; sharedWidths squeezes them in proportion.
    while (points > 5 && Grid::leastWidth(columns, points) > width)
        points -= 0.5;
    return points;
}

/// Each column gets its least width. What is left goes to the names, and to captions that would have to wrap.
std::vector<qreal> sharedWidths(const ReportColumns& columns, qreal width, qreal points)
{
    std::vector<qreal> widths;
    std::vector<qreal> wishes;
    for (const ReportColumn& column : columns) {
        widths.push_back(columnWidth(column, points, shortestName));
        const qreal caption = widthOf(*column.caption, {points, true}) + 2 * cellPadding + 1;
        // A wish is the width wanted beyond the least one, either for 45 characters of a name or
        // for the caption on one line. It cannot be negative, because the larger limit never
        // measures narrower.
        wishes.push_back(std::max(columnWidth(column, points, longestName), caption) - widths.back());
    }
    const auto total = [](const std::vector<qreal>& parts) { return std::reduce(parts.begin(), parts.end()); };
    // With a width of 1000, least widths of 800 and wishes of 400 in total, half of each wish is
    // granted. The divisor of at least 1 covers columns without wishes, and the clamp gives 0 when
    // there is no room to spare.
    const qreal granted = std::clamp((width - total(widths)) / std::max(total(wishes), 1.0), 0.0, 1.0);
    for (size_t i = 0; i < widths.size(); ++i)
        widths[i] += wishes[i] * granted;

    // Makes the columns fill the width exactly: they grow when every wish was met and room is
    // left, and shrink when even the least widths were too much.
    const qreal stretch = width / total(widths);
    for (qreal& each : widths)
        each *= stretch;
    return widths;
}

qsizetype lineCount(const std::vector<QStringList>& cells)
{
    // Needs at least one cell, since the maximum of an empty range is undefined; a grid without
    // columns therefore cannot be printed.
    return std::ranges::max(cells, {}, &QStringList::size).size();
}

} // namespace

QString shown(const Value& value, const ReportColumn& column)
{
    return column.hidesZero && value.isEmpty() ? QString() : value.toCzech(column.shape->scale);
}

// The type size is computed from m_columns, because the parameter has been moved from by then.
// This relies on m_columns being declared before m_style in the class.
Grid::Grid(ReportColumns columns, Span span, qreal points)
    : m_columns(std::move(columns)), m_span(span), m_style{fittingPoints(m_columns, span.width, points)}
{
    qreal left = span.left;
    for (const qreal width : sharedWidths(m_columns, span.width, m_style.points)) {
        m_cells.push_back(Span{left, width}.inset(cellPadding));
        left += width;
    }
}

qreal Grid::leastWidth(const ReportColumns& columns, qreal points)
{
    return totalWidth(columns, points, shortestName);
}

qreal Grid::lineHeight() const
{
    return m_style.lineHeight() + 2 * linePadding;
}

Style Grid::styleOf(size_t column, bool bold) const
{
    return {m_style.points, bold, black, isNumeric(m_columns[column]) ? Qt::AlignRight : Qt::AlignLeft};
}

void Grid::printCaptions(Flow& flow) const
{
    Cells cells;
    for (size_t i = 0; i < m_columns.size(); ++i)
        cells.push_back(wrapped(*m_columns[i].caption, m_style.emboldened(), m_cells[i].width));
    // The band goes in before the text because marks are painted in the order they are added. Its
    // four paddings match the two advances around the cells. The caller reserves the room
    // beforehand, or a page break could part the band from its captions.
    flow.fill(m_span, lineCount(cells) * m_style.lineHeight() + 4 * linePadding, shade);
    flow.advance(2 * linePadding);
    printCells(flow, cells, true);
    flow.advance(2 * linePadding);
}

// Values must hold an entry for each column, as they are read by column index.
void Grid::printLine(Flow& flow, const Values& values, Look look, const QString& label) const
{
    const bool bold = look != Look::Plain;
    Cells cells;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        // A total shows its zero even in a column whose lines leave theirs blank, so that no sum looks missing.
        const QString text = look == Look::Total && values[i].type() == Type::Number
                                 ? values[i].toCzech(m_columns[i].shape->scale)
                                 : shown(values[i], m_columns[i]);
        // Other texts stay on one line however long they are, and are set smaller when painted.
        const bool wraps = isElastic(m_columns[i]) || text.contains('\n');
        cells.push_back(wraps ? wrapped(text, styleOf(i, bold), m_cells[i].width) : QStringList{text});
    }
    // A label counts as one more line even if it ends up beside the cells: three lines of text and
    // a label reserve four.
    const qreal height = (lineCount(cells) + !label.isEmpty()) * m_style.lineHeight() + 2 * linePadding;
    // A line too tall for a page cannot be kept together, so only its first text line is reserved
    // and printCells breaks the rest between pages.
    flow.need(flow.canHold(height) ? height : lineHeight());

    if (look == Look::Total)
        flow.fill(m_span, 1.5 * hairline, black);
    flow.advance(linePadding);
    if (!label.isEmpty())
        printLabel(flow, label, values, bold);
    printCells(flow, cells, bold);
    flow.advance(linePadding);
    if (look != Look::Total)
        flow.fill(m_span, hairline, lightGrey);
}

void Grid::printLabel(Flow& flow, const QString& label, const Values& values, bool bold) const
{
    const Style style{m_style.points, bold};
    // Equals the number of values when all of them are blank; the label may then run to the right
    // edge. If the first value is filled, the room is 0 and the label gets a line of its own.
    const size_t firstFilled =
        std::ranges::find_if(values, [](const Value& value) { return value != ""; }) - values.begin();
    const qreal room = (firstFilled < m_cells.size() ? m_cells[firstFilled].left : m_span.right()) - m_cells[0].left;
    flow.text(m_span.inset(cellPadding), label, style);
    // Without this advance the cells are set on the same line as the label, which is right only
    // while the label ends before the first filled cell.
    if (widthOf(label, style) > room)
        flow.advance(m_style.lineHeight());
}

void Grid::printCells(Flow& flow, const Cells& cells, bool bold) const
{
    const qsizetype lines = lineCount(cells);
    for (qsizetype line = 0; line < lines; ++line) {
        // Room is asked for line by line, so a tall line can continue on the next page.
        flow.need(m_style.lineHeight());
        // Cells with fewer lines than the tallest give an empty string here, as QStringList::value
        // does past the end.
        for (size_t i = 0; i < cells.size(); ++i)
            flow.text(m_cells[i], cells[i].value(line), styleOf(i, bold));
        flow.advance(m_style.lineHeight());
    }
}

} // namespace kolt::paper

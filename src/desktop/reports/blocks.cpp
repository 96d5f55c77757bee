/*
 * Builds the parts of a printed form as functions that hold their content and print it later, when
 * they are given a Place. Printing moves one shared Flow down the page, so a block starts where
 * the one before it stopped and leaves its own gap below. The containers together, box and
 * sideBySide first print their content into a separate Flow to learn its height, and then reserve
 * room for it. A block can therefore run several times for one printed form and has to give the
 * same result each time.
 */
#include "reports/blocks.h"

#include "company/company.h"
#include "platform/files.h"
#include "reports/list_lines.h"
#include "reports/paper/letterhead.h"
#include "reports/paper/list_body.h"

#include <numeric>

namespace kolt::paper {

namespace {

constexpr qreal gutter = 4 * mm;
constexpr qreal boxPadding = 2.5 * mm;
constexpr Style captionStyle{8.5, false, grey};

/// The block laid out on an endless page, whose height is then the block's.
Flow measured(const Block& block, const Place& place, Span span, qreal leastHeight = 0)
{
    Flow flow;
    // Calling an empty std::function would throw. Skipped here, an empty block measures as height
    // 0 and pastes as nothing, which is how sideBySide keeps a column free.
    if (block)
        block({flow, span, place.company, leastHeight});
    return flow;
}

void printFact(Flow& flow, const Fact& fact, Span caption, Span value, Qt::Alignment alignment)
{
    // Keeps the caption and the first line of its value on one page.
    flow.need(fact.style.lineHeight());
    // The smaller caption stands on the baseline of its value.
    const qreal lower = fact.style.baseline() - captionStyle.baseline();
    flow.advance(lower);
    flow.text(caption, fact.caption, captionStyle);
    flow.advance(-lower);
    flow.paragraph(value, fact.text, fact.style.aligned(alignment));
    flow.advance(0.5 * mm);
}

// Facts with a blank value are dropped when the block is made, so they neither take a line nor
// widen the caption column.
Block factLines(Facts facts, Qt::Alignment alignment)
{
    std::erase_if(facts, [](const Fact& fact) { return fact.text.trimmed().isEmpty(); });
    return [=](const Place& place) {
        qreal widest = 0;
        for (const Fact& fact : facts)
            widest = std::max(widest, widthOf(fact.caption, captionStyle));
        // The captions take the width of the widest one, but at most 55 % of the span, so that a
        // long caption can't squeeze out the values. In a span of 200, a caption 150 wide gets
        // 110, and the values get 90 less the gutter.
        const Span captions{place.span.left, std::min(widest + 1, place.span.width * 0.55)};
        const Span values{captions.right() + gutter, place.span.width - captions.width - gutter};
        for (const Fact& fact : facts)
            printFact(place.flow, fact, captions, values, alignment);
    };
}

std::vector<Span> divided(Span span, std::vector<int> shares, size_t count)
{
    // Missing shares count as 1 and surplus ones are cut off. For a width of 100, a gutter of 4,
    // three columns and shares {2}, the shares become {2, 1, 1} and the unit (100 - 8) / 4 = 23,
    // which gives columns 46, 23 and 23 wide, starting at 0, 50 and 77.
    shares.resize(count, 1);
    const qreal unit = (span.width - (count - 1) * gutter) / std::reduce(shares.begin(), shares.end());
    std::vector<Span> spans;
    for (const int share : shares)
        spans.push_back({spans.empty() ? span.left : spans.back().right() + gutter, share * unit});
    return spans;
}

/// Runs of dark modules are filled as one rectangle, which stays sharp at any size.
void printModules(Flow& flow, const std::vector<bool>& row, qreal left, qreal module)
{
    for (auto run = std::find(row.begin(), row.end(), true); run != row.end();) {
        const auto end = std::find(run, row.end(), false);
        // Slightly higher than the step to the next row, so that rows overlap and no light seam
        // shows between them. A row of light, dark, dark, light, dark gives two rectangles: one
        // two modules wide at 1, the other a single module at 4.
        flow.fill({left + (run - row.begin()) * module, (end - run) * module}, module * 1.02, black);
        run = std::find(end, row.end(), true);
    }
    flow.advance(module);
}

} // namespace

Block title(QString name, QString number)
{
    return [=](const Place& place) {
        constexpr Style style{15, true};
        // The number is drawn without moving down, so the name starts on the same line and wraps
        // in the width that the number leaves.
        place.flow.text(place.span, number, style.aligned(Qt::AlignRight));
        place.flow.paragraph({place.span.left, place.span.width - widthOf(number, style) - gutter}, name, style);
        place.flow.advance(1 * mm);
        place.flow.fill(place.span, 3 * hairline, black);
        place.flow.advance(4 * mm);
    };
}

Block letterhead(QString title, QString subtitle)
{
    return [=](const Place& place) {
        printLetterhead(place.flow, place.span, place.company, title, subtitle);
        place.flow.fill(place.span, 2 * hairline, black);
        place.flow.advance(4 * mm);
    };
}

Block section(QString heading)
{
    return [=](const Place& place) {
        place.flow.need(25 * mm); // never alone at the foot of a page
        place.flow.advance(3 * mm);
        place.flow.paragraph(place.span, heading, {10, true});
        place.flow.advance(1.2 * mm);
    };
}

Block text(QString text, Style style)
{
    // Decided when the block is made: an empty block spares the gap below as well, and box relies
    // on this for a blank caption.
    if (text.trimmed().isEmpty())
        return {};
    return [=](const Place& place) {
        place.flow.paragraph(place.span, text, style);
        place.flow.advance(0.5 * mm);
    };
}

Block facts(Facts facts)
{
    return factLines(std::move(facts), Qt::AlignLeft);
}

Block amounts(Facts facts)
{
    return [lines = factLines(std::move(facts), Qt::AlignRight)](const Place& place) {
        lines({place.flow, place.span.inset(boxPadding), place.company}); // in line with a grand total
        place.flow.advance(1 * mm);
    };
}

Block grandTotal(QString caption, QString amount)
{
    return [=](const Place& place) {
        constexpr Style style{12, true};
        const qreal height = style.lineHeight() + 2 * boxPadding;
        const Span inner = place.span.inset(boxPadding);
        // The amount takes the width it needs, up to 60 % of the band; the caption gets the rest
        // less the gutter.
        const qreal amountWidth = std::min(widthOf(amount, style) + 1, inner.width * 0.6);
        place.flow.need(height);
        place.flow.fill(place.span, height, shade);
        place.flow.advance(boxPadding);
        place.flow.text({inner.left, inner.width - amountWidth - gutter}, caption, style);
        place.flow.text({inner.right() - amountWidth, amountWidth}, amount, style.aligned(Qt::AlignRight));
        // The padding above is already behind, so this ends 2 mm below the band.
        place.flow.advance(height - boxPadding + 2 * mm);
    };
}

Block table(ReportSource source, ReportColumns columns)
{
    return table({.source = std::move(source), .columns = std::move(columns)});
}

Block table(ListReport list)
{
    // The list is completed once, when the block is made, but its body is printed from the
    // company's database on each run, so also when a container measures it.
    return [list = completed(std::move(list))](const Place& place) {
        printListBody(place.flow, place.span, place.company.db, list);
        place.flow.advance(3 * mm);
    };
}

Block matrix(BitMatrix modules, qreal side, QString caption)
{
    return [=](const Place& place) {
        constexpr int border = 4;
        const Span square{place.span.left, std::min(side, place.span.width)};
        // The light border counts as part of the side: 25 modules in a side of 33 mm are 1 mm
        // each, and the first one starts 4 mm in.
        const qreal module = square.width / (modules.size() + 2 * border);
        place.flow.need(square.width + smallPrint.lineHeight());
        place.flow.advance(border * module);
        for (const std::vector<bool>& row : modules)
            printModules(place.flow, row, square.left + border * module, module);
        place.flow.advance(border * module);
        if (!caption.isEmpty())
            place.flow.paragraph(square, caption, smallPrint.aligned(Qt::AlignHCenter));
    };
}

Block picture(QString file, qreal height, Qt::Alignment alignment)
{
    // Read as any outside file, so that a named pipe or a device named as the picture waits for nothing.
    const QImage image = QImage::fromData(readFileIfAny(file).value_or(QByteArray()));
    if (image.isNull())
        return {};
    return [=](const Place& place) {
        // Fits the picture into the span's width and the given height without distortion. An image
        // of 400 by 100 in a span of 180 with height 30 prints as 120 by 30; in a span of 100 it
        // prints as 100 by 25, lower than asked.
        const QSizeF size = QSizeF(image.size()).scaled(place.span.width, height, Qt::KeepAspectRatio);
        const qreal left = place.span.left + indentOf(alignment, place.span.width - size.width());
        place.flow.need(size.height());
        place.flow.image({left, size.width()}, size.height(), image);
        place.flow.advance(size.height() + 2 * mm);
    };
}

Block signatures(QStringList captions)
{
    Blocks lines;
    for (const QString& caption : captions)
        lines.push_back([=](const Place& place) {
            // Room for the signature above the line.
            place.flow.advance(14 * mm);
            place.flow.fill(place.span.inset(gutter), hairline, grey);
            place.flow.advance(1 * mm);
            place.flow.paragraph(place.span, caption, smallPrint.aligned(Qt::AlignHCenter));
        });
    return sideBySide(lines);
}

Block space(qreal height)
{
    return [=](const Place& place) { place.flow.advance(height); };
}

Block rule()
{
    return [](const Place& place) {
        place.flow.need(3 * mm);
        place.flow.advance(1.5 * mm);
        place.flow.fill(place.span, hairline, lightGrey);
        place.flow.advance(1.5 * mm);
    };
}

Block pageBreak()
{
    return [](const Place& place) { place.flow.breakPage(); };
}

Block stack(Blocks blocks)
{
    // Each block gets a Place without leastHeight, so a frame inside a stack keeps its own height
    // and isn't stretched to match a neighbouring column.
    return [blocks = std::move(blocks)](const Place& place) {
        for (const Block& block : blocks)
            if (block)
                block({place.flow, place.span, place.company});
    };
}

Block together(Blocks blocks)
{
    return [content = stack(std::move(blocks))](const Place& place) {
        // Moves to a new page only if the content fits on one. Longer content starts right here
        // and breaks where it must.
        if (const qreal height = measured(content, place, place.span).y(); place.flow.canHold(height))
            place.flow.need(height);
        content(place);
    };
}

Block box(QString caption, Blocks blocks)
{
    blocks.insert(blocks.begin(), text(caption, smallPrint.emboldened()));
    // The frame's height has to be known before its content is printed, so the content is laid out
    // aside and pasted into the frame.
    return [content = stack(std::move(blocks))](const Place& place) {
        constexpr qreal below = 3 * mm;
        const Flow inside = measured(content, place, place.span.inset(boxPadding));
        // The gap below counts towards leastHeight: beside a neighbour 40 mm high, the frame
        // becomes 37 mm and the gap of 3 mm fills the rest.
        const qreal height = std::max(inside.y() + 2 * boxPadding, place.leastHeight - below);
        if (!place.flow.canHold(height))
            return content(place); // too long for a frame
        place.flow.need(height);
        place.flow.frame(place.span, height, lightGrey);
        place.flow.advance(boxPadding);
        place.flow.paste(inside);
        place.flow.advance(height - boxPadding + below);
    };
}

Block sideBySide(Blocks columns, std::vector<int> shares)
{
    // Lays the columns out twice. The first pass finds the tallest, each measured at its own width
    // because wrapping depends on it; the second passes that height as leastHeight, so that frames
    // stretch to it. With columns of 30 and 50 mm, a box in the first one is stretched until it
    // takes 50 mm.
    return [=](const Place& place) {
        const std::vector<Span> spans = divided(place.span, shares, columns.size());
        qreal height = 0;
        for (size_t i = 0; i < columns.size(); ++i)
            height = std::max(height, measured(columns[i], place, spans[i]).y());
        // Columns that no page could hold are printed one below another, each over the full width.
        if (!place.flow.canHold(height))
            return stack(columns)(place); // too long to stand side by side
        place.flow.need(height);
        for (size_t i = 0; i < columns.size(); ++i)
            place.flow.paste(measured(columns[i], place, spans[i], height));
        // Pasting leaves the position where it was, so all columns start at the same height and
        // the flow moves past them once.
        place.flow.advance(height);
    };
}

} // namespace kolt::paper

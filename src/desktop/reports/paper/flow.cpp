/*
 * Places marks at a current height and hands the page to the sink when the next piece no longer
 * fits. Callers ask for room, place their marks and then advance, as a mark alone does not move
 * the height. A flow without a sink has no lower limit and never breaks, which suits measuring and
 * the footer.
 */
#include "reports/paper/flow.h"

namespace kolt::paper {

namespace {

// On upright A4 the usable height ends at 277 mm: 297 less the margin of 14 and these 6.
constexpr qreal footerHeight = 6 * mm;

} // namespace

Flow::Flow(QSizeF pageSize, std::function<void(Page&)> sink)
    : m_page{pageSize}, m_sink(std::move(sink)), m_y(margin), m_headingEnd(margin),
      m_bottom(pageSize.height() - margin - footerHeight)
{}

void Flow::need(qreal height)
{
    if (m_y + height > m_bottom)
        breakPage();
}

void Flow::breakPage()
{
    // With nothing below the heading a break would only give an empty page, and a break from
    // within a repeated part would start the repetition again.
    if (!m_sink || m_repeating || m_y <= m_headingEnd)
        return;
    finish();
    m_y = margin;
    m_repeating = true;
    for (const auto& draw : m_repeated)
        draw();
    m_repeating = false;
    endHeading();
}

void Flow::finish()
{
    m_sink(m_page);
    // The sink may have moved the page away; clearing leaves an empty list of marks either way,
    // and the size stays for the next page.
    m_page.marks.clear();
}

void Flow::text(Span span, const QString& text, const Style& style)
{
    if (!text.isEmpty())
        m_page.marks.push_back({{span.left, m_y, span.width, style.lineHeight()}, TextMark{text, style}});
}

void Flow::fill(Span span, qreal height, QRgb colour)
{
    m_page.marks.push_back({{span.left, m_y, span.width, height}, FillMark{colour}});
}

void Flow::frame(Span span, qreal height, QRgb colour)
{
    fill(span, hairline, colour);
    fill({span.left, hairline}, height, colour);
    fill({span.right() - hairline, hairline}, height, colour);
    m_page.marks.push_back({{span.left, m_y + height - hairline, span.width, hairline}, FillMark{colour}});
}

void Flow::image(Span span, qreal height, const QImage& image)
{
    m_page.marks.push_back({{span.left, m_y, span.width, height}, image});
}

void Flow::paste(const Flow& measured)
{
    // A measured flow counts from height 0, so its mark at 5 mm lands at 45 mm when this flow
    // stands at 40.
    for (const Mark& mark : measured.m_page.marks)
        m_page.marks.push_back({mark.place.translated(0, m_y), mark.what});
}

void Flow::paragraph(Span span, const QString& text, const Style& style)
{
    for (const QString& line : wrapped(text, style, span.width)) {
        need(style.lineHeight());
        this->text(span, line, style);
        advance(style.lineHeight());
    }
}

void addFooter(Page& page, const QString& left, const QString& right)
{
    const Span body{margin, page.size.width() - 2 * margin};
    // The left text wraps before it reaches the right one, with 5 mm kept between them.
    const qreal rightWidth = widthOf(right, smallPrint) + 5 * mm;
    Flow footer;
    footer.advance(page.size.height() - margin - footerHeight / 2);
    footer.fill(body, hairline, lightGrey);
    footer.advance(1 * mm);
    footer.text(body, right, smallPrint.aligned(Qt::AlignRight));
    footer.paragraph({body.left, body.width - rightWidth}, left, smallPrint);
    page.marks.insert(page.marks.end(), footer.marks().begin(), footer.marks().end());
}

} // namespace kolt::paper

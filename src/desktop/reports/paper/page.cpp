/*
 * Measures, wraps and paints the text and other marks of a page. Layout calls widthOf and wrapped
 * without a painter, and paintMark later draws with the same fontOf, so both phases agree on
 * widths. Text is measured as the sum of its single characters, which matches the drawing because
 * kerning and shaping are turned off.
 */
#include "reports/paper/page.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kolt::paper {

namespace {

/// Without hinting a font measures the same on every device, so the preview breaks lines as the printer does.
QFont fontOf(const Style& style)
{
    QFont font(QStringList{"Liberation Sans", "Arial"});
    // A unit is a tenth of a point, so 8.5 points become 85 pixels. Qt does not accept a pixel
    // size of 0, hence the lower bound.
    font.setPixelSize(std::max(1, qRound(style.points * pt)));
    font.setBold(style.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void paintMark(QPainter& painter, const QRectF& place, const TextMark& mark)
{
    const qreal natural = widthOf(mark.text, mark.style);
    const qreal scale = natural > place.width() ? place.width() / natural : 1;
    const qreal indent = indentOf(mark.style.alignment, place.width() - natural * scale);
    // Computed from the original style, so that text set smaller still shares the baseline of its
    // neighbours.
    const qreal baseline = place.center().y() - mark.style.lineHeight() / 2 + mark.style.baseline();

    Style fitted = mark.style;
    // A text 1200 wide in a place of 900 has a scale of 0.75: 85 units become 63.75, rounded down
    // to 63, or 6.3 points. Rounding up could make it too wide again.
    fitted.points = std::floor(fitted.points * pt * scale) / pt;
    painter.setFont(fontOf(fitted));
    painter.setPen(QColor(mark.style.colour));
    painter.drawText(QPointF(place.left() + indent, baseline), mark.text);
}

void paintMark(QPainter& painter, const QRectF& place, const FillMark& mark)
{
    painter.fillRect(place, QColor(mark.colour));
}

void paintMark(QPainter& painter, const QRectF& place, const QImage& image)
{
    painter.drawImage(place, image);
}

void wrapParagraph(const QString& paragraph, const QFontMetricsF& metrics, qreal width, QStringList& lines)
{
    qsizetype start = 0;
    qsizetype lastBlank = -1;
    qreal used = 0;
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        if (paragraph[i] == ' ')
            lastBlank = i;
        used += metrics.horizontalAdvance(paragraph[i]);
        // The first character of a line is accepted even when it is too wide, otherwise the loop
        // would never move on. A surrogate pair is not split.
        if (used <= width || i == start || paragraph[i].isLowSurrogate())
            continue;
        // With characters 1 wide and a width of 4, "ab cde" overflows at "d" and breaks at the
        // blank, which is dropped; "cde" is then measured afresh. A blank from an earlier line
        // lies before start and does not count.
        const bool atBlank = lastBlank > start;
        lines << paragraph.mid(start, (atBlank ? lastBlank : i) - start);
        start = atBlank ? lastBlank + 1 : i;
        i = start - 1;
        used = 0;
    }
    lines << paragraph.mid(start);
}

} // namespace

void paint(QPainter& painter, const Page& page)
{
    for (const Mark& mark : page.marks)
        std::visit([&](const auto& what) { paintMark(painter, mark.place, what); }, mark.what);
}

qreal indentOf(Qt::Alignment alignment, qreal spare)
{
    return alignment & Qt::AlignRight ? spare : alignment & Qt::AlignHCenter ? spare / 2 : 0;
}

qreal widthOf(const QString& text, const Style& style)
{
    const QFontMetricsF metrics(fontOf(style));
    qreal width = 0;
    for (const QChar letter : text)
        width += metrics.horizontalAdvance(letter);
    return width;
}

QStringList wrapped(const QString& text, const Style& style, qreal width)
{
    const QFontMetricsF metrics(fontOf(style));
    // The pair has to be replaced before the lone "\r", or one line end would become two.
    const QString plain = QString(text).replace("\r\n", "\n").replace('\r', '\n').replace('\t', ' ');
    QStringList lines;
    for (const QString& paragraph : plain.split('\n'))
        wrapParagraph(paragraph, metrics, width, lines);
    return lines;
}

} // namespace kolt::paper

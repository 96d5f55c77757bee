#pragma once

#include "reports/paper/page.h"

#include <functional>

namespace kolt::paper {

inline constexpr qreal margin = 14 * mm;
inline constexpr qreal hairline = 0.4 * pt;
inline constexpr Style smallPrint{7.5, false, grey};

/// A horizontal stretch of the page.
struct Span {
    qreal left;
    qreal width;

    qreal right() const { return left + width; }
    [[nodiscard]] Span inset(qreal by) const { return {left + by, width - 2 * by}; }
};

/// Fills pages from the top down. Whoever is about to place something asks for the room with need().
class Flow {
public:
    /// One endless page, for measuring what is then pasted elsewhere.
    Flow() = default;
    /// The sink gets each page when it is full, and the last one from finish().
    Flow(QSizeF pageSize, std::function<void(Page&)> sink);

    /// The width between the margins.
    Span body() const { return {margin, m_page.size.width() - 2 * margin}; }
    const std::vector<Mark>& marks() const { return m_page.marks; }
    qreal y() const { return m_y; }
    void advance(qreal height) { m_y += height; }
    /// Whether something this high can be kept in one piece on a page.
    bool canHold(qreal height) const { return height <= m_bottom * 0.75; }
    /// Starts a new page unless this much fits on the present one.
    void need(qreal height);
    /// Starts a new page unless nothing but what repeats stands on the present one.
    void breakPage();
    void finish();

    /// Has `draw` run at the top of every further page, after those given before it, until stopRepeating().
    void repeat(std::function<void()> draw) { m_repeated.push_back(std::move(draw)); }
    void stopRepeating() { m_repeated.pop_back(); }
    /// Says that all that stands on the page so far is its heading.
    void endHeading() { m_headingEnd = m_y; }

    // These place a mark at the present height and leave the height as it is.
    void text(Span span, const QString& text, const Style& style);
    void fill(Span span, qreal height, QRgb colour);
    void frame(Span span, qreal height, QRgb colour);
    void image(Span span, qreal height, const QImage& image);
    void paste(const Flow& measured);

    /// Wraps the text and moves below it, over as many pages as it takes.
    void paragraph(Span span, const QString& text, const Style& style);

private:
    Page m_page;
    std::function<void(Page&)> m_sink;
    std::vector<std::function<void()>> m_repeated;
    qreal m_y = 0;
    qreal m_headingEnd = 0;
    qreal m_bottom = std::numeric_limits<qreal>::infinity();
    bool m_repeating = false;
};

/// Puts a rule and a line of small print into the page's bottom margin.
void addFooter(Page& page, const QString& left, const QString& right);

} // namespace kolt::paper

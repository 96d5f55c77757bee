#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

class QPainter;

/// Laying out pages, the same for screen, printer and PDF. Lengths are in tenths of a typographic point.
namespace kolt::paper {

inline constexpr qreal pt = 10;
inline constexpr qreal mm = 72 * pt / 25.4;
inline constexpr QSizeF a4{210 * mm, 297 * mm};

inline constexpr QRgb black = 0xff000000;
inline constexpr QRgb grey = 0xff555555;
inline constexpr QRgb lightGrey = 0xffc4c4c4;
inline constexpr QRgb shade = 0xffeceff2;

struct Style {
    qreal points = 9;
    bool bold = false;
    QRgb colour = black;
    Qt::Alignment alignment = Qt::AlignLeft;

    qreal lineHeight() const { return points * pt * 1.25; }
    /// How far below the top of its line the text stands.
    qreal baseline() const { return lineHeight() / 2 + points * pt * 0.35; }
    [[nodiscard]] Style aligned(Qt::Alignment to) const { return {points, bold, colour, to}; }
    [[nodiscard]] Style emboldened() const { return {points, true, colour, alignment}; }
};

/// One line of text. Where it is too long for its place, it is set smaller: nothing is ever cut off.
struct TextMark {
    QString text;
    Style style;
};

/// A filled rectangle; a thin one is a rule.
struct FillMark {
    QRgb colour;
};

struct Mark {
    QRectF place;
    std::variant<TextMark, FillMark, QImage> what;
};

struct Page {
    QSizeF size;
    std::vector<Mark> marks;
};

void paint(QPainter& painter, const Page& page);

/// How much of the spare width goes before something aligned this way.
qreal indentOf(Qt::Alignment alignment, qreal spare);
qreal widthOf(const QString& text, const Style& style);
/// The text broken at its line ends and between words; a word wider than a line is broken too. Never empty.
QStringList wrapped(const QString& text, const Style& style, qreal width);

} // namespace kolt::paper

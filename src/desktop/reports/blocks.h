#pragma once

#include "platform/barcode.h"
#include "reports/list_report.h"
#include "reports/paper/flow.h"

/// The blocks that a printed form is made of. They follow one another down the page and on to the next.
namespace kolt::paper {

/// Where a block is being printed.
struct Place {
    Flow& flow;
    Span span;
    Company& company;
    qreal leastHeight = 0; ///< what a frame stretches to, to match its neighbours
};

/// An empty block prints nothing, so a part that may be missing is `condition ? text(...) : Block()`.
using Block = std::function<void(const Place&)>;
using Blocks = std::vector<Block>;

inline constexpr Style normal{9};
inline constexpr Style strong{9, true};
inline constexpr Style large{11, true};

/// A caption with its value.
struct Fact {
    Fact(QString caption, const Value& value, Style style = normal)
        : caption(std::move(caption)), text(value.toCzech()), style(style)
    {}
    /// A field under the caption that its table gives it.
    Fact(const Record& record, const AnyColumn& column, Style style = normal)
        : caption(record.table().info(column).captionOrName()), text(record.shown(column)), style(style)
    {}

    QString caption;
    QString text;
    Style style;
};

using Facts = std::vector<Fact>;

/// The name of a document that goes out, with its number opposite.
Block title(QString name, QString number = {});
/// The title of an internal document, with the company's name opposite.
Block letterhead(QString title, QString subtitle = {});
/// A heading within the document.
Block section(QString heading);
/// Wrapped text; a blank one takes no room.
Block text(QString text, Style style = normal);
/// Captions with their values beside them; those without a value are left out.
Block facts(Facts facts);
/// The same with the values at the right edge, for sums.
Block amounts(Facts facts);
/// The one amount that the document is about, on a shaded band.
Block grandTotal(QString caption, QString amount);

/// Columns as a list has them, with a total under the summed ones. The captions repeat on every page.
Block table(ReportSource source, ReportColumns columns);
/// The same with groups, rows or another caption of the total. The list's title is not printed.
Block table(ListReport list);

/// A square code of this side, its light border included, with a caption under it.
Block matrix(BitMatrix modules, qreal side = 32 * mm, QString caption = {});
/// A logo or a stamp, as large as this height allows. A file that cannot be read prints nothing.
Block picture(QString file, qreal height, Qt::Alignment alignment = Qt::AlignLeft);
/// Lines to sign on, side by side.
Block signatures(QStringList captions);

Block space(qreal height = 3 * mm);
Block rule();
Block pageBreak();

/// Several blocks as one.
Block stack(Blocks blocks);
/// The same, kept on one page where a page can hold them.
Block together(Blocks blocks);
/// A frame with a small caption. Frames side by side are equally high.
Block box(QString caption, Blocks blocks);
/// Columns of equal width, or in the ratio of `shares`. An empty block keeps its column free.
Block sideBySide(Blocks columns, std::vector<int> shares = {});

} // namespace kolt::paper

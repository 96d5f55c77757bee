#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace kolt {

class Aplikace;

/// The documents of one customer that a new invoice may be made from, each shown by a line; all are marked at first.
struct Marking {
    QString title;
    QString customer; ///< shown above the list
    QString group;    ///< the caption of the list
    QStringList lines;
    QString option;     ///< a further choice below the list; none when empty
    QString noneMarked; ///< the refusal of OK with nothing marked
};

struct Marked {
    std::vector<std::size_t> chosen; ///< the positions of the marked lines, in their order
    bool option = false;
};

/// Lets the user choose one of the lines, in a list that scrolls; Enter or a double click chooses. Nothing when the
/// user gives up.
std::optional<std::size_t> chooseDocument(Aplikace& oApp, const QString& title, const QString& group,
                                          const QStringList& lines);

/// Lets the user mark the documents in a list that scrolls; Space marks or clears the current line. Nothing when the
/// user gives up.
std::optional<Marked> markDocuments(Aplikace& oApp, const Marking& marking);

} // namespace kolt

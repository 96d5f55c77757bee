/*
 * Runs two modal choices over a list of text lines: one picks a single line, the other ticks
 * several. Both answer with positions in the list they were given, so the caller must keep its
 * documents in the same order as the lines. The widgets write straight into local variables of the
 * function that runs the dialog, by reference, and the function reads them once the dialog has
 * closed. Giving up yields an empty optional.
 */
#include "invoices/issued/marking.h"

#include "app/dialogs/dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <deque>

namespace kolt {

namespace {

/// The documents, none marked at first: the space bar marks the current one, and a button marks them all.
Item markList(const QStringList& lines, std::deque<bool>& marks)
{
    // The builder keeps references to the lines and marks, so both must outlive the dialog that
    // shows the item.
    return custom([&lines, &marks](Binder&) {
        auto* box = new QWidget;
        auto* layout = new QVBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* list = new QListWidget;
        list->setObjectName("marks");
        list->setMinimumHeight(240);
        for (const QString& line : lines) {
            auto* item = new QListWidgetItem(line, list);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        // Connected after the items are filled in, so clearing the boxes above reports no change.
        // The row serves as the index into marks, which must therefore hold an element for each
        // line.
        QObject::connect(list, &QListWidget::itemChanged, list, [list, &marks](QListWidgetItem* item) {
            marks[static_cast<std::size_t>(list->row(item))] = item->checkState() == Qt::Checked;
        });
        if (list->count() > 0)
            list->setCurrentRow(0);
        auto* all = new QPushButton("Označit &vše");
        // Ticking an item here raises itemChanged like a click does, and that is what updates the
        // marks.
        QObject::connect(all, &QPushButton::clicked, list, [list] {
            for (int i = 0; i < list->count(); ++i)
                list->item(i)->setCheckState(Qt::Checked);
        });
        layout->addWidget(list);
        layout->addWidget(all, 0, Qt::AlignLeft);
        // The user begins in the list, not in the fields below it.
        QTimer::singleShot(0, list, [list] { list->setFocus(); });
        return box;
    });
}

} // namespace

std::optional<std::size_t> chooseDocument(Aplikace& oApp, const QString& title, const QString& group,
                                          const QStringList& lines)
{
    // With no lines this stays at -1, and OK then has nothing to accept.
    int chosen = lines.isEmpty() ? -1 : 0;
    Dialog dialog(oApp, title);
    dialog.size = QSize(640, 420);
    dialog.onOk = [&] { return chosen >= 0; };
    const Item list = custom([&lines, &chosen, &dialog](Binder&) {
        auto* view = new QListWidget;
        view->setObjectName("choice");
        view->setMinimumHeight(240);
        view->addItems(lines);
        // Preselects the first line, so confirming at once returns position 0.
        if (chosen >= 0)
            view->setCurrentRow(chosen);
        QObject::connect(view, &QListWidget::currentRowChanged, view, [&chosen](int row) { chosen = row; });
        QObject::connect(view, &QListWidget::itemActivated, view, [&dialog] { dialog.finish(true); });
        return view;
    });
    // The second test covers a dialog that ends with success while no row is current, and keeps -1
    // from being cast to an unsigned position.
    if (!dialog.run(Group{group, list}) || chosen < 0)
        return std::nullopt;
    return static_cast<std::size_t>(chosen);
}

std::optional<Marked> markDocuments(Aplikace& oApp, const Marking& marking)
{
    std::deque<bool> marks(static_cast<std::size_t>(marking.lines.size()), false);
    Marked marked;
    Dialog dialog(oApp, marking.title);
    dialog.size = QSize(640, 420);
    dialog.onOk = [&] {
        // The refusal is thrown, not returned, so that the user gets the caller's own wording.
        if (std::ranges::count(marks, true) == 0)
            throw Refusal(marking.noneMarked, marking.title);
        return true;
    };
    Items content{label(marking.customer), Group{marking.group, markList(marking.lines, marks)}};
    if (!marking.option.isEmpty())
        content.push_back(Form{field(marking.option, marked.option, types::Flag)});
    if (!dialog.run(Stack{content}))
        return std::nullopt;
    // Walking upwards keeps the positions in the order of the lines: marks of false, true, true
    // give 1 and 2.
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (marks[i])
            marked.chosen.push_back(i);
    return marked;
}

} // namespace kolt

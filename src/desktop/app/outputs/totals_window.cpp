/*
 * Computes totals over the records and shows them as a grid, with a caption at the left of each
 * line and its values to the right. The calculation is finished before the window is built, so the
 * table only displays ready values. Lines and computed cells are matched by index and must have
 * the same length.
 */
#include "app/outputs/totals_window.h"

#include "app/dialogs/dialog.h"
#include "app/dialogs/frmteplo.h"
#include "app/register/frmhlav.h"

namespace kolt {

namespace {

// In pixels; a longer amount widens its cell beyond this.
constexpr int leastAmountWidth = 110;

QLabel* newCell(const Value& value, const QString& line)
{
    auto* cell = new QLabel(value.toCzech());
    cell->setTextFormat(Qt::PlainText);
    cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell->setMinimumWidth(std::max(leastAmountWidth, cell->sizeHint().width()));
    cell->setAccessibleName(line);
    // Texts serve as column headings and are bold; other values can be selected with the mouse for
    // copying.
    if (value.type() == Type::Text)
        cell->setStyleSheet("font-weight: bold");
    else
        cell->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return cell;
}

QWidget* newTotalsTable(const TotalsLines& lines, const std::vector<Values>& cells)
{
    auto* table = new QFrame;
    table->setFrameShape(QFrame::StyledPanel);
    table->setBackgroundRole(QPalette::Base);
    table->setAutoFillBackground(true);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(24);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The row count is read anew for each line because a rule takes a row of its own: a ruled
        // line in row 1 puts its rule in row 2, and the next line goes to row 3.
        const int row = grid->rowCount();
        auto* caption = new QLabel(lines[i].label);
        caption->setTextFormat(Qt::PlainText);
        grid->addWidget(caption, row, 0);
        int column = 1;
        for (const Value& value : cells[i])
            grid->addWidget(newCell(value, lines[i].label), row, column++);
        if (lines[i].ending == TotalsLine::Ruled) {
            auto* rule = new QFrame;
            rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
            grid->addWidget(rule, row + 1, 0, 1, -1);
        }
    }
    return table;
}

} // namespace

void frmSuma(Aplikace& oApp, const QString& cTitulek, const Query& records, const TotalsLines& lines)
{
    // The lambda limits the life of the waiting window to the calculation, so it is gone before
    // the dialog opens.
    const std::vector<Values> cells = [&] {
        const frmteplo waiting(oApp, "Počítám. Čekejte...");
        return computeTotals(oApp.company().db, records, lines);
    }();
    Dialog dialog(oApp, cTitulek);
    dialog.cancelCaption.clear();
    dialog.size = {380, 0};
    dialog.run(custom([&](Binder&) { return newTotalsTable(lines, cells); }));
}

void frmSuma(const frmhlav& editor, const TotalsLines& lines)
{
    frmSuma(editor.oApp, editor.caption, editor.selection(), lines);
}

} // namespace kolt

/*
 * Lets the user divide one row into several lines, with the original amounts and what remains of
 * them shown under the grid. The grid edits its own copy of the lines; after an amount is typed
 * the copy goes back into the split, from which the remainder is read. One list of amounts
 * supplies both the grid's columns and the balance, so the two show the same ones.
 */
#include "documents/money/split_dialog.h"

#include "app/dialogs/dialog.h"
#include "books/money/row_split.h"
#include "documents/money/money_fields.h"
#include "ui/grid.h"

namespace kolt {

namespace {

/// The amounts that the dialog shows: those that are typed and have a rate, and the totals that follow from them.
Fields amountsOf(MoneyEditor& editor, const RowSplit& split)
{
    Fields amounts;
    for (const Column<Decimal>& column : split.typedColumns())
        if (isInUse(editor, column))
            amounts.push_back(field(amountCaption(editor, column), column).width(11));
    // front() needs at least one typed column in the split. A document in the home currency whose
    // first typed column is `castka` gets no separate Kč column.
    if (editor.isForeign() || !split.typedColumns().front().sameName(field::castka))
        amounts.push_back(field("Částka Kč", field::kcs).width(11).readOnly());
    return amounts;
}

/// The row's amounts before the split, and what is left of them.
Item balanceOf(const Fields& amounts, const RowSplit& split)
{
    Items captions{gap()};
    Items original{label("Původní řádek")};
    Items remaining{label("Zůstatek")};
    for (const Field& amount : amounts) {
        const AnyColumn column = *amount.column;
        captions.push_back(label(amount.caption, TextStyle::Quiet));
        original.push_back(shownValue("Původně " + amount.caption, types::Money, [&split, column] {
                               return split.source().value(column);
                           }).width(11));
        remaining.push_back(shownValue("Zůstatek " + amount.caption, types::Money,
                                       [&split, column] { return split.remainder().value(column); })
                                .width(11)
                                .bold());
    }
    return Matrix{captions, original, remaining};
}

} // namespace

bool editSplit(MoneyEditor& editor, RowSplit& split)
{
    Rows lines(split.source().table());
    lines.load(split.lines);

    const Fields amounts = amountsOf(editor, split);
    Fields columns;
    for (Field amount : amounts) {
        // amountChanged() receives the line for changing, so the copying back comes after it; the
        // balance reads the split and would otherwise lag behind the grid.
        columns.push_back(amount.onChange([&, column = *amount.column] {
            split.amountChanged(*lines.current(), column);
            split.lines = lines.records;
        }));
    }
    const Fields posting = postingColumns(editor.company, lines);
    columns.insert(columns.end(), posting.begin(), posting.end());
    columns.push_back(field("Text", field::poznamka).width(24));

    Dialog dialog(editor.oApp, "Rozúčtování řádku");
    dialog.size = {1320, 460};
    if (!dialog.run(Stack{Grid(lines, columns), Row{balanceOf(amounts, split), gap()}}))
        return false;
    // Texts and postings do not pass through the handler of the amounts, so the lines are copied
    // once more. After a cancel the split may still hold amounts typed before it, so its lines are
    // not to be used when the result is false.
    split.lines = lines.records;
    return true;
}

} // namespace kolt

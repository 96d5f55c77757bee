#pragma once

#include "documents/money/money_fields.h"

// The larger pieces that the pages of money documents are put together from.

namespace kolt {

/// The button that switches the rows between the grid and the detail of one row.
Button detailSwitch(MoneyEditor& editor, Action switchView);
/// "FAK.." to "JSD..". A right click offers the unpaid documents only.
Item pairingButtons(MoneyEditor& editor, On on);
/// The labels of the pairing, where a page words them its own way.
struct PairingCaptions {
    QString symbol = "Varia&b.symbol";
    QString paidRegister = "s evidencí";
    QString paidDocument = "s dokladem";
    /// None leaves the number of the tax advance to stand beside its tick unlabelled.
    QString taxAdvanceNumber = "doklad č.";
};

/// The symbol, the pairing and the tax advance; on the header with the buttons, which the rows page has of its own.
Item pairingGroup(MoneyEditor& editor, On on, const PairingCaptions& captions = {});

/// What the amounts of a breakdown say when the mouse rests on them, by slot; none where a text is empty.
struct BreakdownTooltips {
    std::map<Slot, QString> base;
    std::map<Slot, QString> tax;
    QString total;
};

/// The bases and taxes by rate with their total, in one currency.
Item vatBreakdown(MoneyEditor& editor, On on, const BreakdownFields& side = inHomeCurrency,
                  const BreakdownTooltips& tooltips = {});
/// The balance of the document's account, captioned "Stav pokladny" or "Stav účtu"; not in the archive.
Item balanceLine(MoneyEditor& editor, const QString& caption);

/// The centre, the job and the activity of the current row, for its detail: the job's picker offers the unfinished
/// jobs to the left mouse button and all jobs to the right one. The accounting edition keeps no jobs to pick from, so
/// there the job is typed and its picker disabled.
Fields rowCostObjectFields(MoneyEditor& editor);
/// The accounts of the current row, "MD" and "D", or in tax records its column, for its detail.
Fields rowAccountFields(MoneyEditor& editor);
/// The cost objects, the accounts and the change types of the current row, for its detail.
Fields rowDetailPostingFields(MoneyEditor& editor);
/// The usual grid: symbol, amounts, pairing, tax advance, cost objects, purpose, accounts and change types.
Fields rowColumns(MoneyEditor& editor);

/// The page "Doklad".
Page headerPage(Item content);
/// The pairing amount and the totals of the document, which its rows sum up.
Item rowTotals(MoneyEditor& editor);
/// The page "Položky": `strip` repeats the header, then come the grid or the `detail`, and the row's buttons with
/// `moreButtons` and the `totals`, rowTotals() or what a strip that shows them leaves there.
Page itemsPage(MoneyEditor& editor, Item strip, Fields columns, Item detail, Items moreButtons, Item totals);
/// The page "Zaúčtování".
Page postingPage(MoneyEditor& editor);

} // namespace kolt

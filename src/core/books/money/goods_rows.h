#pragma once

#include "books/money/money_document.h"
#include "books/totals/totals.h"

// The goods rows of a cash document: what was bought or sold, each row under the item it was entered with.

namespace kolt {

/// The totals of the goods rows by rate, in both currencies; they are shown and compared, never stored.
Totals goodsRowsTotals(MoneyDocument document, const Records& goodsRows);

/// After a change of a row's quantity, unit price or total: the others follow, and its total in crowns.
void goodsAmountChanged(MoneyDocument document, Record& row, const AnyColumn& column);

/// Whether the row's rate is exempt, zero or one of those of the document's day of supply.
bool hasAllowedRate(MoneyDocument document, const Record& row);

/// A new row under the current item, with the warehouse of the last row that has one and the cost objects of the row
/// before it; the first takes the header's.
void completeGoodsRow(MoneyDocument document, const Records& goodsRows, Record& row, Id item);

/// A row of a goods receipt (`receiptRow` of `receipt`) as a goods row of the item `item`, in the document's currency;
/// the receipt's accounts are not taken over.
Record goodsRowOfReceipt(MoneyDocument document, const Record& receipt, const Record& receiptRow, Id item);

} // namespace kolt

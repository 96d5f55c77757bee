#pragma once

#include "store/filter.h"
#include "store/record.h"

// Goods receipts, the stock documents by which goods come in, paid by a cash expenditure: the receipt's rows are
// loaded into an item as its goods rows, and the save marks the receipt paid by that document.

namespace kolt {

class Database;
class Locks;

/// The goods receipts that a cash document may load: those that nothing has paid or invoiced yet.
Filter receiptsToPay();

/// Whether an item of the document carries a goods receipt.
bool carriesGoodsReceipts(const Records& items);

/// Locks the receipts that the items carry. What is held elsewhere is a Refusal.
void lockGoodsReceipts(Database& db, Locks& locks, const Records& items);

/// Within the save of a cash document: each receipt that an item carries is marked paid by the document, with the
/// bases of that item. A receipt that is not found is passed over.
void markReceiptsPaid(Database& db, const Record& document, const Records& items);

} // namespace kolt

#pragma once

#include "app/catalogue.h"
#include "store/record.h"

namespace kolt {

/// The stock cards and the small price list, from which the rows of invoices are filled.
void addItemLists(Catalogue& catalogue);

/// The tax advances that invoices deduct.
void addTaxAdvances(Catalogue& catalogue);

/// The received orders, read only.
void addReceivedOrders(Catalogue& catalogue);

/// The stock documents, read only: the delivery notes that invoices are made from, and the goods receipts that the
/// cash book pays.
void addStockDocuments(Catalogue& catalogue);

/// The picker of a received order of the warehouse and currency, for an advance invoice to bill; nothing when the
/// user cancels.
std::optional<Record> Dlg_Objed(Aplikace& oApp, const QString& warehouse, const QString& currency);

} // namespace kolt

#pragma once

#include "books/transfer/predecessor/loader.h"

namespace kolt::predecessor {

/// The loaders of the run in their declared order: code lists, partners, jobs, documents.
std::vector<Loader> loaders();

/// The predecessor's tables that the run reads.
QStringList sourceTables();

/// A row of an issued document keeps the predecessor's unit price and amount, the amount after the row's discount:
/// its unit price after the discount, its amount before it and the discount follow as the rows' page reckons them.
void takeRowPrices(Record& row);

} // namespace kolt::predecessor

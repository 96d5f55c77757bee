#pragma once

#include "app/lookup.h"
#include "books/invoice/row_prices.h"

namespace kolt {

/// The stock cards that are still offered.
CodeSource stockCards(const Filter& narrowed = {});
/// The items of the small price list that are still offered.
CodeSource priceListItems();
/// The tax advances received from a customer.
CodeSource receivedTaxAdvances(const QString& ico);

} // namespace kolt

#pragma once

#include "app/lookup.h"

namespace kolt {

/// Which of an item's prices is wanted; the details of the two pickers of items.
struct PriceWanted {
    QString group; ///< empty in the small price list
    bool withVat = false;
    bool inCurrency = false; ///< the price in the item's own currency
};

/// The stock cards that are still offered.
CodeSource stockCards(const Filter& narrowed = {});
/// The items of the small price list that are still offered.
CodeSource priceListItems();
/// The tax advances received from a customer.
CodeSource receivedTaxAdvances(const QString& ico);

} // namespace kolt

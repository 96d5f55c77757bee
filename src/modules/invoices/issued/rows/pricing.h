#pragma once

#include "app/pickers/items.h"

namespace kolt {

class Company;

/// The price group, "0" to "6": the one on the document, or else its customer's.
QString DejCenSku(Company& company, const Record& header);

/// An item's price; that of group "0" is the stock price. Where the item has only one of the prices with and without
/// VAT, the other follows from its rate.
Decimal priceOf(const Record& item, const PriceWanted& wanted);

/// The stock card or the item of the small price list that a row was filled from, if it still exists.
std::optional<Record> itemOf(Company& company, const Record& row);

/// Gives a row the item's unit price for the document's customer, currency and VAT mode, without a discount.
/// With `lCMzCZK`, prices of the accounting currency are converted for rows in another.
void DejCenuPJ(Company& company, const Record& header, Record& row, const Record& item, bool lCMzCZK);

/// Fills a row from a stock card or an item of the small price list, and prices it.
void takeItem(Company& company, const Record& header, Record& row, const Record& item, bool lCMzCZK);

/// Takes from a row all that it had from its card.
void clearItem(const Record& header, Record& row);

} // namespace kolt

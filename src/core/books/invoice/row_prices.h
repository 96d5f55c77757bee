#pragma once

#include "store/record.h"

namespace kolt {

class Company;

/// Which of an item's prices is wanted; the details of the two pickers of items.
struct PriceWanted {
    QString group; ///< empty in the small price list
    bool withVat = false;
    bool inCurrency = false; ///< the price in the item's own currency
};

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

enum class Repricing {
    ForCustomer, ///< rows of cards take the prices of the invoice's customer
    Requested,   ///< the same at the user's wish, who is told so
    KeepPrices,  ///< as in a credit note: only the amounts are derived again
};

/// Derives every row's prices and amounts again, from its card where the repricing takes cards' prices; the totals
/// are the caller's. `lCMzCZK` as for `DejCenuPJ`. Whether any row took a card's price.
bool repriceRows(Company& company, const Record& header, Records& rows, Repricing repricing, bool lCMzCZK);

/// Whether the user is told that the document was repriced.
bool tellsRepricing(Company& company, Repricing repricing);

} // namespace kolt

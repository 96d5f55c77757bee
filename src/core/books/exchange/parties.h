#pragma once

#include "books/exchange/document.h"

namespace kolt {

/// Fills in the company, the customer and the recipient of an issued document.
void readParties(Company& company, const Record& header, TradeDocument& document);

/// The payment terms of an issued document. The account is the one that it names, or else the company's usual one.
TradeDocument::Payment paymentOf(Company& company, const Record& header);

} // namespace kolt

#pragma once

#include "books/money/money_document.h"

// What a document reports to the registration of sales. The results are records of `etrzby` with nothing but amounts.

namespace kolt {

/// The amount fields of `etrzby`.
const std::vector<Column<Decimal>>& saleAmountColumns();

/// Splits an amount over the rates of an invoice, an advance invoice or a recurring receivable, as its VAT type says.
Record DejPomery(const Record& document, const Decimal& amount);

/// The sale of a cash receipt: each item split like the document that it pays, or else by its own rates.
Record DejPomery2(MoneyDocument receipt);

} // namespace kolt

#pragma once

#include "books/exchange/document.h"

namespace kolt {

/// Reads a header with the fields that issued invoices and issued advance invoices share, and its rows.
TradeDocument readTradeDocument(Company& company, const Record& header, const Records& rows, TradeDocument::Kind kind);

/// A stored issued invoice; nothing when it has no rows.
std::optional<TradeDocument> readIssuedInvoice(Company& company, const Record& invoice);

/// A stored issued advance invoice; nothing when it has no rows.
std::optional<TradeDocument> readIssuedAdvance(Company& company, const Record& advance);

} // namespace kolt

#pragma once

#include "books/exchange/document.h"

namespace kolt {

enum class IsdocVersion { V5_1 = 1, V5_2, V5_3_1, V6_0_1 };

/// The content of an ISDOC file.
QByteArray writeIsdoc(const TradeDocument& document, IsdocVersion version = IsdocVersion::V6_0_1);

/// The ISDOC 5.1 file of an advance invoice by the earlier rules, which are those of an invoice's 5.1 file: the
/// second reduced rate only where it has amounts, and the customer's order of each line; it names no recipient.
QByteArray writeEarlierAdvanceIsdoc(const TradeDocument& document);

} // namespace kolt

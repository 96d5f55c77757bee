#pragma once

#include "invoices/xml/document.h"

namespace kolt {

enum class IsdocVersion { V5_1 = 1, V5_2, V5_3_1, V6_0_1 };

/// The content of an ISDOC file.
QByteArray writeIsdoc(const TradeDocument& document, IsdocVersion version = IsdocVersion::V6_0_1);

} // namespace kolt

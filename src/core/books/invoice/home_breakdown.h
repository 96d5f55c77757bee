#pragma once

#include "store/record.h"

namespace kolt {

class Company;

/// Converts the typed VAT breakdown of an invoice without rows into the accounting currency, at `rate` or else at
/// the invoice's own. The advances, the rounding and the totals stay as they are.
void RozpisDoKc(Company& company, Record& invoice, const Decimal& rate = {});

} // namespace kolt

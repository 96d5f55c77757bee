#pragma once

#include "books/payments/pairing.h"
#include "books/payments/payments.h"

// What a matching run settles beside a payment in the tax-records edition, where an invoice's journal of expected
// entries must be closed whole.

namespace kolt {

/// An invoice that the record's payment has just settled within the tolerance gets what is left as a rounding payment
/// (`hv`), and one in a foreign currency whose crowns do not add up their difference as an exchange payment (`kr`),
/// each in the accounting currency by the books' conversion of the currency, and its expected entry points to both.
/// They move the partner's credit as the payment did. Joins the caller's transaction; the caller holds the invoice's
/// lock.
void settleRemainders(Company& company, const Record& head, const Record& paying, const PaidRule& rule);

} // namespace kolt

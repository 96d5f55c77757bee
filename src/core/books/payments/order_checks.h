#pragma once

#include "books/document/field_refusals.h"

// What the card of a payment order lets a user enter, as checks of a whole order: an order that comes from elsewhere
// is held to them, since its fields never passed the card's lists and masks.

namespace kolt {

class Database;

/// The highest amount that the card takes.
Decimal highestOrderAmount();

/// What the card would not have taken: an amount below 0 or above the highest, an own account, a currency or a
/// constant symbol that their lists do not hold, a variable or specific symbol of other than at most ten digits, a
/// payee's account that is not one.
FieldRefusals paymentOrderRefusals(Database& db, const Record& order);

/// Why the payee's account is not a Czech account number, where the order names a domestic one: by its bank code, or
/// by a number without an IBAN beside it. Nothing for a right one, or for a foreign one known by its IBAN.
std::optional<QString> payeeAccountFault(const Record& order);

} // namespace kolt

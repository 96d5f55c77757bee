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

/// What the card refuses of the payee's account, at the field of each: a domestic number that is not a Czech account
/// number, and an IBAN that is not one.
FieldRefusals payeeAccountRefusals(const Record& order);

/// Why the payee's account is not a Czech account number, where the order names a domestic one: by its bank code, or
/// by a number without an IBAN beside it. Nothing for a right one, or for a foreign one known by its IBAN.
std::optional<QString> payeeAccountFault(const Record& order);

/// Why the bank cannot be given the payee as the order names him: his account number or his IBAN is not one, or his
/// Czech IBAN is that of another account than his domestic number, so that the files and the printed form, which pay
/// one or the other, would pay two accounts. Every output to the bank holds each order to it.
std::optional<QString> payeeFault(const Record& order);

/// Why an IBAN beside a Czech account number with its bank code (`account`, "2501129872/2010") names another account
/// than the number's own IBAN, which it tells. Nothing where either is empty, or the number gives no IBAN. The payee
/// of an order is held to it: his number with its bank code is a domestic one.
std::optional<QString> ibanOfAnotherAccountFault(const QString& account, const QString& iban);
/// The same for an own account of the register, which may be kept at a Slovak bank: its number is written as a Czech
/// one, and its Slovak IBAN is held to the number's own in Slovakia.
std::optional<QString> ownIbanOfAnotherAccountFault(const QString& account, const QString& iban);

/// The payee's IBAN: as the order has it, else that of its domestic number; empty when neither gives one.
QString payeeIbanOf(const Record& order);

/// The order as its messages name it: "Alfa s.r.o. (VS 7001)".
QString paymentOrderName(const Record& order);

} // namespace kolt

#pragma once

#include "store/record.h"

namespace kolt {

class Company;

/// The currency fields that every save gives a set-off. One of the home register is in the accounting currency at the
/// rate 1, its amount in crowns being its amount; and each pays in its own currency, at its own rate and amount, by
/// which the matching runs pair it. A home one that names a foreign currency in which it pays keeps that currency,
/// with its rate and amount.
void completeSetOff(const Company& company, Record& header, bool foreign);

/// The set-off pays in its own currency, at its own rate and amount.
void payInOwnCurrency(Record& header);

} // namespace kolt

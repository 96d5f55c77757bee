#pragma once

#include "invoices/issued/invoice.h"

// The dates of an invoice, its payment form and its exchange rate, and how they follow one another.

namespace kolt {

/// The day whose listed exchange rate the invoice takes.
Date exchangeRateDate(const Invoice& invoice);
/// The rate belongs to the day of the supply, not to that of issue.
bool rateFollowsSupply(const Invoice& invoice);

/// Sets the due date by the payment form and the customer, and the dates that follow the day of issue.
void dejdatumy(Invoice& invoice);

/// Whether every row has a rate of the day of issue, or none; otherwise it says so and shows the rows.
bool rowRatesAllowed(Invoice& invoice);

// What follows a field that was left. `former` is what it held on entry.

void issueDateLeft(Invoice& invoice, const Value& former);
void supplyDateLeft(Invoice& invoice, const Value& former);
void paymentFormChanged(Invoice& invoice, const Value& former);
void exchangeRateChanged(Invoice& invoice);

/// Tells the user when the date lies in a year that has been closed.
void noteClosedYear(const Invoice& invoice, const Column<Date>& date, const QString& title);
/// Converts the total at the rate of the customs, asking before an amount is lost.
void vypcelnice(Invoice& invoice);

} // namespace kolt

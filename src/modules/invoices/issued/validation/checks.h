#pragma once

#include "invoices/issued/validation/verdict.h"

namespace kolt {

/// Checks the edited invoice before it is saved. What the user agrees to correct stays corrected either way.
bool validateInvoice(Invoice& invoice);

// Its parts, in the order in which they run.

/// Customer, dates, kind, number and codes.
void checkHeader(Invoice& invoice, Verdict& verdict);
/// Deducted advances, payments and the customer's credit.
void checkAmounts(Invoice& invoice, Verdict& verdict);
/// The VAT document type against the rates, and the rates against the day of the supply.
void checkVat(Invoice& invoice, Verdict& verdict);

} // namespace kolt

#pragma once

#include "invoices/issued/invoice.h"

namespace kolt {

/// Sums the deducted advances into the header by rate, and recomputes the invoice.
void sectizal(Invoice& invoice);

/// After a change of the invoice's currency, restates the deductions that were entered in another.
void carryCurrencyIntoAdvances(Invoice& invoice);

/// Turns the paid advance that was typed into the header into a deduction without a tax document.
void deductTypedAdvance(Invoice& invoice);

// The rules of the current deduction

void advanceNumberChanged(Invoice& invoice);
void pickAdvance(Invoice& invoice, const QString& typed);
/// The amount drawn in the accounting currency was typed. One that overdraws the advance gives way to the former one.
void drawnAmountChanged(Invoice& invoice, const Value& former);
/// Keeps the line consistent after one of its amounts was typed.
void prepocitej(Invoice& invoice, const Column<Decimal>& typed);

} // namespace kolt

#pragma once

#include "books/transfer/transfer.h"

namespace kolt {

class Locks;

/// Makes the paid amounts of a package's receivables or payables agree with their payment rows, or with `unpaid`
/// takes all payments away. An amount that was paid but has no row gets one. Other registers are left alone.
void settlePaidAmounts(const Company& company, const Transfer& transfer, Package& package, bool unpaid);

/// Locks the whole register for the update of its payments; while another workstation holds one of its records, refuses
/// and says so. It comes before the user is asked anything.
void lockForPaymentUpdate(Locks& locks, const Transfer& transfer);

/// Takes the paid state and the payments of those documents of the package that the company has too, and nothing else.
/// Money documents whose payment is then gone are unpaired. Returns a warning for each of them. Without locks of the
/// caller, locks the register itself.
QStringList aktzapl(Company& company, const Transfer& transfer, Package package, Locks* held = nullptr);

} // namespace kolt

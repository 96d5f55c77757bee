#pragma once

#include "platform/spayd.h"
#include "store/record.h"

// The QR payment of a payable: what remains to pay on it, shown as a code that the payer's mobile bank reads, and the
// mark that it has been handed over for payment once the user confirms that it was paid so.

namespace kolt {

class Company;

/// The day that the payment is asked for, by the setting `nVrkDenSplat` and the computer's clock.
Date mobilePaymentDay(int rule, const DateTime& now);

/// Refuses a payable that is marked paid, or that has nothing left to pay.
void requireLeftToPay(const Company& company, const Record& payable);
/// The question to ask before a payable that is in a payment order or a set-off already is paid so again; empty
/// when it is in neither.
QString handedOverQuestion(const Record& payable);
/// What remains to pay, in the payable's currency, to the creditor's account, with the payable's symbols.
QrPayment mobilePaymentOf(const Company& company, const Record& payable, Date day);
/// Marks the stored payable as handed over for payment on that day, and changes nothing else of it.
void markHandedOver(Company& company, const Record& payable, Date day);

} // namespace kolt

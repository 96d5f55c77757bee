#pragma once

#include "books/conversation.h"
#include "store/record.h"

// A receivable paid by card at a terminal of the list `cispterm`. The terminal writes no payment row: it only marks
// the document.

namespace kolt {

class Company;

/// What the terminal is asked for: what remains of the document in its currency. Negative for an overpaid one,
/// whose overpayment the terminal refunds.
Decimal terminalAmount(const Record& document);

/// Whether the document may go to a terminal; tells the notices why not, before the terminal is chosen.
bool mayPayAtTerminal(const Record& document, const Notices& notices);

/// The name under which the keychain keeps the password of the terminal.
QString terminalSecretName(const QString& terminal);

/// The names of the terminals, in order.
QStringList terminalNames(Company& company);

/// Asks the named terminal for the remaining amount and, once it answers that it was paid, marks the document,
/// writing nothing else of it. False, with the notices told why, when the terminal did not pay or not in the time that
/// the installation allows, and when its answer cannot be read: then the notices are told that the payment's state is
/// unknown and must be checked at the terminal. The password is asked for the first time and kept in the keychain.
bool payAtTerminal(Company& company, const Record& document, const QString& terminal, const Notices& notices);

} // namespace kolt

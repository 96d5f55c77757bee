#pragma once

#include "books/invoice/document.h"

#include <set>

// What the deducted advances of an invoice draw on: tax advances, and the rows of bank statements and cash documents
// that were paid in advance without a tax document.

namespace kolt {

class Locks;

/// Whether the deduction draws on a tax advance, not on a paying row itself.
bool isTaxAdvance(const Record& deduction);

/// What the deductions draw on a tax advance, in the accounting currency.
Decimal drawnBy(const Records& deductions, Id advance);

/// What all invoices draw on a tax advance, this one with the deductions that it has now.
Decimal drawnByAll(InvoiceDocument document, Id advance);

/// Refuses deductions that draw more on a tax advance than it has, where they draw more on it than `before` did.
/// `meanwhile`: the save judges it again under its lock, where a drawing that fits the advance by itself is refused for
/// what others drew since the window judged it, and says so.
void requireNotOverdrawn(InvoiceDocument document, const Records& before, Id advance, bool meanwhile = false);

/// Locks what the deductions draw on, or drew on `before`, and refuses an advance that others have drawn on meanwhile.
void lockDrawn(InvoiceDocument document, const Records& before, Locks& locks);

// The amounts of one deduction, a line of the invoice's deducted advances.

/// The line draws `amount` of the accounting currency on the tax advance, with that share of its bases and taxes,
/// and its amount in the invoice's currency follows where it is known.
void drawOn(InvoiceDocument document, Record& line, const Record& advance, const Decimal& amount);
/// The line takes the tax advance with all that is left of it: what the other invoices have not drawn, and what this
/// one drew as stored in `before` and draws no more.
void takeAdvance(InvoiceDocument document, Record& line, const Record& advance, const Records& before);
/// The amount in the invoice's currency, where that is the accounting one or the advance's; else the typed one stays.
/// The bases and taxes in that currency are its share of those in the accounting currency.
void takeKnownAmount(InvoiceDocument document, Record& line);
/// The same, for a line of the invoice `invoice` outside its window.
void takeKnownAmount(const Company& company, const Record& invoice, Record& line);
/// The share of the tax advance that `amount` of the accounting currency draws: the whole of one of nought.
Decimal shareDrawn(const Record& advance, const Decimal& amount);
/// The bases and taxes in the invoice's currency as that share of those in the accounting currency.
void followTotalInCurrency(Record& line);
/// Sums the deductions into the header by rate, in both currencies.
void sumDeductions(InvoiceDocument document);
/// The tax of a deduction typed without a tax document, of the base just typed (`typedBase`, a base of the accounting
/// currency), at the rate of its slot on the day that the advance was paid.
void computeDeductionTax(InvoiceDocument document, Record& line, const Column<Decimal>& typedBase);

/// Gives the deductions the invoice's number, date and currency, before they are written.
void stampDeductions(InvoiceDocument document);

/// Tells the records that the deductions of an invoice draw on, now and `before`, what it draws on them now; after
/// its rows are written.
void drawOnAdvances(Company& company, const Record& invoice, const Records& before, const Records& now);

/// The same, for an invoice that is being saved; in tax records its own payments follow what it bills now too.
void writeDrawing(InvoiceDocument document, const Records& before);

/// Frees what the deductions of an invoice that is being deleted drew on.
void releaseDrawing(Company& company, const Record& invoice, const Records& deductions);

/// In tax records, divides the bank and cash payments of the invoice again by what it bills; once it is deleted, as
/// payments of nothing known.
void redividePayments(Company& company, const Record& invoice);

/// The issued advance invoices whose payments the deductions draw on: a bank or cash row itself, or the tax advance
/// that such a row's payment gave.
std::set<Id> deductedAdvanceInvoices(Database& db, const Records& deductions);

} // namespace kolt

#pragma once

#include "books/invoice/document.h"

// A new invoice of a register, as a window, a recurring card or an import begins it.

namespace kolt {

class CodeReadings;
class Readings;

/// A new invoice of the register for the partner, of the document kind, issued on the day, in the accounting
/// currency: written now by the company's user in its branch; the payment form, the constant symbol and the own
/// account of the settings; the VAT type that the company's VAT status gives, or the kind's own; the dates that the
/// day of issue gives (the supply and the accounting case of a tax document) and the due date of the payment form and
/// the partner; a provisional number of the kind's series, unless the caller gives its number. Its rows and its type
/// are the caller's; it has no id yet, which its save draws.
enum class NewNumber { Provisional, Given };
Record newInvoice(Company& company, const InvoiceProfile& profile, const QString& partner, const QString& kind,
                  Date day, NewNumber number = NewNumber::Provisional);
/// The same, for a partner whose card the caller has read as the partners hold it (none where they lack him), and
/// with its kind and payment form read into the codes of the caller's save.
Record newInvoice(Company& company, const InvoiceProfile& profile, const QString& partner,
                  const std::optional<Record>& card, const QString& kind, Date day, NewNumber number,
                  CodeReadings& codes);
/// Asks `readings` for what that newInvoice() of the kind reads of the code lists, into `codes`.
void readAheadOfNewInvoice(Company& company, Readings& readings, CodeReadings& codes, const QString& kind);

/// Copies the partner's address into an invoice of a register that keeps the address as it was when the invoice was
/// written; a register that keeps none is left as it is. A window, an import and every builder take it alike, so that
/// no tax document goes out without its customer's address.
void takeCustomersAddress(Record& invoice, const Record& partner);

/// Takes the VAT type and the supply code that the kind gives its invoices; whether the VAT type changed.
bool takeVatDefaultsOfKind(Record& header, const Record& kind);

/// What marks a header as written now, by the company's user, in its branch. A copy gets it too.
void stampAsNew(Company& company, Record& header);

/// The own account that an invoice in the currency names: the one that the settings print, where it keeps that
/// currency, else the first of the currency.
QString invoiceAccount(Company& company, const QString& mena);

/// The due date by the payment form and the partner.
Date dueDateOf(Company& company, const InvoiceProfile& profile, const Record& header);

} // namespace kolt

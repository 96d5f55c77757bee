#pragma once

#include "books/conversation.h"
#include "books/invoice/storing.h"
#include "store/query.h"

// An issued invoice that came from outside, from another program's file or from another system's table, saved through
// the invoice road as its window saves a typed one.

namespace kolt {

/// The id of the invoice of a number that a register held when the caller read it; 0 where it held none.
struct HeldNumber {
    QString number;
    Id id = 0;
};

/// The id of the invoice of the number in the register, as appendOutsideInvoice() reads it, for a caller that reads it
/// together with other readings: `Readings::rows(invoiceOfNumber(...), {idColumn}, ...)`.
Query invoiceOfNumber(const InvoiceProfile& profile, const QString& number);

/// An invoice as its import made it, numbered: with its own number, or one of its kind's series that the import drew.
struct OutsideInvoice {
    Record header;
    Records rows;
    Records deductions;             ///< the tax advances that it deducts
    std::optional<Record> customer; ///< the card of a customer whom the partners may lack; none adds none
    /// His card as the partners hold it (none where they lack him), where the caller has read it; read here otherwise.
    const std::optional<Record>* storedCustomer = nullptr;
    /// The code lists as the caller's transaction has read them for it; none where the save reads them afresh.
    CodeReadings* codes = nullptr;
    /// Whether the register holds the invoice's number, where the caller has read it for that number; read here for
    /// another.
    std::optional<HeldNumber> held;
    /// It replaces the invoice of its number where the register's transfer options say that an incoming one does.
    bool mayReplace = false;
    /// Where its file's breakdown and totals are kept over those that its rows give: writes them into its header.
    std::function<void(Record& header)> keepsFilesTotals;
};

/// Appends an invoice that came from outside to the register of `profile`, within the caller's transaction or in one
/// of its own; a caller within a transaction lets its refusal end that transaction or its savepoint. Its header is
/// completed as a package's invoice is, a customer whom the partners lack is added from his card where it has one, and
/// it is checked as its window checks a typed one, taken as it came; then it is written, posted and drawn
/// on its advances by writeInvoice, which tells `notices` what there is to tell. Refusal with its reasons, and with
/// nothing stored, when it is refused. Nothing, and nothing stored, where the register holds its number already for
/// the same partner, and a Refusal where it holds it for another, unless it may replace that invoice: then the present
/// one goes as a package's newer version takes it away, and the money documents that paid it pay this one.
std::optional<Id> appendOutsideInvoice(Company& company, const InvoiceProfile& profile, OutsideInvoice invoice,
                                       const Notices& notices = {});

} // namespace kolt

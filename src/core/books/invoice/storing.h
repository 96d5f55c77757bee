#pragma once

#include "books/invoice/document.h"
#include "books/numbering/numbering.h"
#include "books/posting/posting.h"

#include <functional>

// The save of an invoice. Without a window it is
//
//     totalInvoice(document);
//     invoiceRefusals(document, isNew);   // nothing is stored while it refuses anything
//     lockInvoice(document, locks);
//     writeInvoice(document);
//
// and a window takes the same steps through an InvoiceSettlement, beside the records that it writes itself.

namespace kolt {

class Locks;

/// Locks what the save will change beside the invoice: the partner whose credit it draws on, the advances that it
/// deducts and the advance invoices that it was made from, as stored and as they are now. What is held elsewhere is a
/// Refusal, and so is an advance that would be overdrawn.
void lockInvoice(InvoiceDocument document, Locks& locks);

/// Gives an invoice that is not stored yet, nor in the archive, a number of its series; the variable symbol and the
/// evidence number follow it where they were the former number, or were empty while the number is provisional.
void numberInvoice(InvoiceDocument document, Numbering numbering, bool isNew);

/// Sums the header from the rows, or from its typed breakdown, as of the register's VAT date. A window does this as
/// the user types.
void sumInvoice(InvoiceDocument document);

/// The same, and takes the paid amounts and the paid flag from the payment rows.
void totalInvoice(InvoiceDocument document);

/// What a save does to the rest of the books. It is made before the invoice's records are written, and used in the
/// same transaction.
class InvoiceSettlement {
public:
    InvoiceSettlement(Company& company, const InvoiceProfile& profile, Id invoice);
    /// Of an invoice that is not stored yet.
    explicit InvoiceSettlement(Company& company) : m_company(company) {}

    const std::optional<StoredInvoice>& stored() const { return m_stored; }

    /// Before the records are written: the final number, and what the rows take from the header.
    void number(InvoiceDocument document) const;
    /// Before the records are written: the fields that a save derives from others.
    void complete(InvoiceDocument document) const;
    /// After the records are written: moves the partner's credit.
    void settle(InvoiceDocument document) const;
    /// Posts the invoice; a trouble is told once the transaction has ended.
    PostingResult post(InvoiceDocument document) const;
    /// Tells the advances and the sources what the invoice draws on them.
    void writeBack(InvoiceDocument document) const;

private:
    Company& m_company;
    std::optional<StoredInvoice> m_stored;
    std::optional<PostingRequest> m_posted;
};

/// Writes the final number, the invoice with all its rows, the credit, the posting and what it draws on
/// others, all or nothing, within the caller's transaction if there is one. When this throws, the document is as it
/// was. `numbered` may add what needs the final number, such as a registered sale or an issue of stock.
PostingResult writeInvoice(InvoiceDocument document, const std::function<void(InvoiceDocument)>& numbered = {});

/// Writes a new invoice that a transfer package brought, as writeInvoice does, but with the number that it came with
/// and unposted: the import posts it once it is paid. Within the import's transaction.
void writeImportedInvoice(InvoiceDocument document);

/// Takes back what a stored invoice drew on others and its posting, within the deletion of the invoice.
void unsettleInvoice(Company& company, const InvoiceProfile& profile, Record& invoice);

} // namespace kolt

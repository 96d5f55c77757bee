#pragma once

#include "books/invoice/document.h"
#include "store/locks.h"

// The stock's share in an invoice's save: the issue note on which the goods of its rows leave the warehouse.

namespace kolt {

/// Issues the goods of an invoice from stock: on a note of its own, or on a collective one that invoices share.
class IssueNote {
public:
    /// The records are those of the document, and are changed in memory only. `note` is the chosen note; 0 for a
    /// new one.
    explicit IssueNote(InvoiceDocument document, Id note = 0);

    Id note() const { return m_note; }
    /// Chooses a new note; in collective mode with `joinOpen`, the open one that suits the invoice if there is one.
    void startNew(bool joinOpen);
    /// Chooses the note that the invoice names. False when it is gone or closed.
    bool continueOwn();
    /// Locks the note and the cards, and refuses a new note that would have no document kind.
    void lock(Locks& locks);
    /// Within the caller's transaction: writes the rows not issued yet, lowers the stock and posts the note.
    /// Nothing is written when there are none.
    void genvydejku();

private:
    QString kind() const;
    QString commonWarehouse() const;
    Record newHeader() const;
    void takeDiscount(Record& note) const;
    Record noteRow(const Record& note, const Record& row, const Record& card) const;
    void writeRows(const Record& note, const std::vector<Record*>& rows);
    void lowerStock(const Record& card, const Decimal& quantity);
    void nameOnInvoice(const Record& note);
    void totalAndPost(Record& note);

    Company& m_company;
    Database& m_db;
    const InvoiceProfile& m_profile;
    Record& m_invoice;
    Records& m_rows;
    Records& m_sources;
    Notices m_notices; ///< the invoice's: a posting's warning goes there
    Id m_note = 0;     ///< 0 for a new one
};

/// The issue of an invoice's goods that its save makes, where its register issues stock and the settings say that
/// invoices issue it: the stock cards of new rows, on a new note for a new invoice, or on the note that a stored one
/// names.
class InvoiceStockIssue {
public:
    /// Before the transaction, under the save's locks: decides whether the save issues goods, and if so locks the
    /// note and the cards. `stored` is the invoice as the database holds it; nothing for a new one.
    void prepare(InvoiceDocument document, const std::optional<StoredInvoice>& stored, Locks& locks);
    /// Within the save's transaction, once the invoice has its final number and before its records are written.
    void write(InvoiceDocument document) const;

private:
    std::optional<Id> m_note; ///< the note that the save issues on, 0 for a new one; nothing when it issues none
};

/// What the issue of a stored invoice's goods came to.
enum class StoredIssue {
    NothingDue, ///< every row with a quantity is on a note already
    Issued,
    NotIssued, ///< the note that it names is closed or gone, or no row could be issued
};

/// Issues from stock the goods of a stored invoice that no note has issued yet: on a new note, or on the note that
/// it names. Locks the invoice, the note and the cards in `locks`, and refuses rows without their cards and a new
/// note without a document kind. Then it writes, in a transaction of its own and all or nothing, the note and its
/// rows, the lowered stock, the note's posting, and the invoice's header, rows and sources that now name the note.
/// What refuses the note itself (a stocktaking that locks its day, a stock that runs short) is told to `told` once
/// the transaction has ended, and nothing is issued.
StoredIssue writeStoredIssue(Company& company, const InvoiceProfile& profile, Id invoice, Locks& locks,
                             const Notices& told);

/// Marks an issue note that a new invoice bills with its number: the note and the rows that no other invoice has
/// taken. A collective note, which belongs to many invoices, is left as it is.
void markNoteInvoiced(Database& db, const QString& note, const Record& invoice);

/// Links the rows not issued yet to their cards, and refuses those that have none.
void requireCards(Database& db, Records& rows, const QString& title);

} // namespace kolt

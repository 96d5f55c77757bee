#pragma once

#include "store/locks.h"
#include "store/record.h"

namespace kolt {

class Company;

/// Issues the goods of an invoice from stock: on a note of its own, or on a collective one that invoices share.
class IssueNote {
public:
    /// The records are those of one invoice, and are changed in memory only.
    IssueNote(Company& company, Record& invoice, Records& rows, Records& sources);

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
    Record& m_invoice;
    Records& m_rows;
    Records& m_sources;
    Id m_note = 0; ///< 0 for a new one
};

} // namespace kolt

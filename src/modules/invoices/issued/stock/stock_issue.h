#pragma once

#include "invoices/issued/invoice.h"
#include "invoices/issued/stock/issue_note.h"

namespace kolt {

/// The stock's share in an invoice's life: its packaging, and the issue note that its save or the user generates.
class StockIssue {
public:
    explicit StockIssue(Invoice& invoice) : m_invoice(invoice) {}

    /// Before a new invoice is saved: offers to add its packaging. False when rows were added for the user to check.
    bool offerPackaging();
    /// The button that adds the packaging.
    void buton3();

    /// Decides whether this save issues goods, and if so takes the locks for it.
    void prepare(Locks& locks);
    /// Within the save, after the invoice has its number.
    void write();
    /// The button that issues the goods of a stored invoice.
    void buton8();

private:
    bool isDue() const;
    bool addPackaging(const QString& advice);
    bool issueStored(Record invoice, Records rows, Locks& locks);

    Invoice& m_invoice;
    std::optional<IssueNote> m_note; ///< of the save under way
    Id m_packaged = 0;               ///< the invoice whose packaging the user has asked for
};

} // namespace kolt

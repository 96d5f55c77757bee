#pragma once

#include "invoices/issued/invoice.h"

namespace kolt {

/// The stock's share in an invoice's window: its packaging, and the issue note that the user generates for a stored
/// invoice. The note that a save issues is the save's own step.
class StockIssue {
public:
    explicit StockIssue(Invoice& invoice) : m_invoice(invoice) {}

    /// Before a new invoice is saved: offers to add its packaging. False when rows were added for the user to check.
    bool offerPackaging();
    /// The button that adds the packaging.
    void buton3();

    /// The button that issues the goods of a stored invoice.
    void buton8();

private:
    bool addPackaging(const QString& advice);

    Invoice& m_invoice;
    Id m_packaged = 0; ///< the invoice whose packaging the user has asked for
};

} // namespace kolt

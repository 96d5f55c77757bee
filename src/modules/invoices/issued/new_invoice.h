#pragma once

#include "documents/last_document.h"
#include "invoices/issued/invoice.h"

namespace kolt {

/// What the user chooses for a new invoice.
struct InvoiceChoice {
    /// The invoicing type.
    TypFa nTypFa = TypFa::Skladova;
    /// The warehouse.
    QString cSklad;
    /// The currency.
    QString cMena;
    /// Its rate.
    Decimal nKurz;
    /// The rows are priced in the currency.
    bool lRadkyCizi = false;
    /// Their prices are converted from those of the accounting currency.
    bool lCMzCZK = false;
    /// The prices include VAT.
    bool lsDPH = false;
    /// It is a credit note.
    bool lDobropis = false;
    /// The data folder of the other company whose delivery notes are invoiced; empty for this one.
    QString lcSelectedFirm;
};

/// The dialog of the invoicing type. It begins with `choice` and leaves the answers there. False when it is cancelled.
bool Dlg_Poh1(Aplikace& oApp, const InvoiceProfile& profile, OpenedFrom openedFrom, InvoiceChoice& choice);

/// What a window's new invoices start with. It remembers the last one for the next.
class NewInvoices {
public:
    explicit NewInvoices(Invoice& invoice);

    /// Takes the kind and the currency of the register's newest invoice.
    void recallLast();
    /// Asks how the invoice is to be made. False when the user gives up.
    bool ask();
    /// Fills the empty header.
    void fillDefaults();
    /// After a new invoice was saved.
    void remember(const Record& saved);
    /// The type that the dialog offers first.
    void prefer(TypFa type) { m_choice.nTypFa = type; }
    /// The warehouse that the dialog offers first; an empty one leaves the main warehouse.
    void preferWarehouse(const QString& warehouse) { m_choice.cSklad = warehouse; }
    /// What the user chose for the new invoice.
    const InvoiceChoice& choice() const { return m_choice; }
    /// The kind of the last invoice, which an import proposes.
    QString lastKind() const { return m_last[field::druh]; }

private:
    QString usableKind();

    Invoice& m_invoice;
    InvoiceChoice m_choice;
    /// The kind of the last invoice, its currency, whether its rows were priced in that currency, and the day of issue
    /// of the last invoice saved in this window.
    LastDocument m_last;
};

/// What marks a header as written now, by this user, in this branch and window: the books' stamp, and the archive's
/// mark of the window. A copy gets it too.
void stampAsNew(Invoice& invoice);

} // namespace kolt

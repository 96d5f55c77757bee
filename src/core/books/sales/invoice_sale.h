#pragma once

#include "books/invoice/document.h"
#include "books/sales/eet.h"

// The registration of sales that an invoice's save makes, where its register registers sales.

namespace kolt {

/// The amount of an invoice that is registered as a sale: what remains, and what was paid unregistered.
Decimal registeredAmount(InvoiceDocument document);

/// The three calls of a save, each of which does nothing for an invoice whose sale is not due.
class InvoiceSaleRegistration {
public:
    explicit InvoiceSaleRegistration(Company& company) : m_eet(company) {}

    /// Before the transaction: opens the certificate.
    void prepare(InvoiceDocument document);
    /// Within it, once the invoice has its final number: signs and stores the sale.
    void write(InvoiceDocument document);
    /// After the commit: sends what waits, and tells what came of it. `before` is the invoice as it was stored.
    void send(const Record& before, InvoiceDocument document);

private:
    Eet m_eet;
};

} // namespace kolt

/*
 * Passes an invoice's header to Eet at the three points of its save, and works out the amount to
 * register.
 */
#include "books/sales/invoice_sale.h"

#include "books/sales/sale_amounts.h"

namespace kolt {

Decimal registeredAmount(InvoiceDocument document)
{
    // For a total of 1000 with a registered payment of 300 and an unregistered one of 200, this
    // gives 700.
    Decimal amount = document.header[field::kcs];
    for (const Record& payment : document.payments)
        if (payment[field::eet])
            amount -= payment[field::zaplkcs];
    return amount;
}

void InvoiceSaleRegistration::prepare(InvoiceDocument document)
{
    m_eet.prepare(document.header);
}

void InvoiceSaleRegistration::write(InvoiceDocument document)
{
    // Checked here too, so that the amounts are not worked out needlessly.
    if (m_eet.isDue(document.header))
        m_eet.evidence(document.header, DejPomery(document.header, registeredAmount(document)));
}

void InvoiceSaleRegistration::send(const Record& before, InvoiceDocument document)
{
    m_eet.send(before, document.header, document.profile.title, document.notices);
}

} // namespace kolt

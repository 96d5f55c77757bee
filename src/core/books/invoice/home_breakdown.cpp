/*
 * Reads the base, remaining base and tax from the invoice's document currency fields, converts
 * them slot by slot and writes the results into the matching home currency fields.
 */
#include "books/invoice/home_breakdown.h"

#include "books/currency.h"
#include "books/fields.h"
#include "books/vat/vat_slots.h"
#include "schema/invoices.h"

namespace kolt {

void RozpisDoKc(Company& company, Record& invoice, const Decimal& rate)
{
    const Exchange exchange = exchangeOf(company, invoice[field::mena], rate.isZero() ? invoice[field::kurz] : rate);
    for (const auto family : {&BreakdownFields::base, &BreakdownFields::remainingBase, &BreakdownFields::tax}) {
        // The amounts are a copy, so the document currency fields keep their values.
        SlotAmounts amounts = (inDocumentCurrency.*family).read(invoice);
        for (Decimal& amount : amounts.items)
            amount = exchange.toHome(amount);
        (inHomeCurrency.*family).write(invoice, amounts);
    }
}

} // namespace kolt

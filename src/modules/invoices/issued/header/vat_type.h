#pragma once

#include "books/invoice/checks.h"
#include "invoices/issued/invoice.h"

// The VAT document type of an invoice, and whether its prices include VAT.

namespace kolt {

/// Whether the user says if the prices of a new invoice include VAT. Otherwise dejpriznak() does.
bool choosesVatMethod(const Company& company, TypFa type);
/// Sets whether the prices include VAT by the warehouse, or by the customer's price group, and recomputes the invoice
/// if that has changed.
void dejpriznak(Invoice& invoice);

/// Refuses a type that the rows or the prices rule out.
void checkVatType(const Invoice& invoice);
void vatTypeChanged(Invoice& invoice, const Value& former);
void euCountryChanged(Invoice& invoice, const Value& former);

} // namespace kolt

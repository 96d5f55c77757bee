#pragma once

#include "books/vat/typed_breakdown.h"

// What a customs declaration owes: the duty, the excise duty and the VAT that the customs office collects at the
// border. A VAT payer declares the VAT of an import of type "IM" itself, so the office is not owed it.

namespace kolt {

class Company;

/// The declaration's VAT is declared by the company itself, and stays out of what the office is owed.
bool hasImportVat(const Company& company, const Record& declaration);
/// What the declaration owes the customs office. The bases are no part of it.
Decimal customsTotal(const Company& company, const Record& declaration);
/// The VAT of a declaration: by the rates of its tax point, under every type that a declaration may have, and
/// totalled as the office is owed.
BreakdownProfile customsBreakdown(const Company& company);

} // namespace kolt

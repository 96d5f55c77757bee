/*
 * Computes VAT from a net or a gross amount and passes both results through the same rounding,
 * which lets `taxFits` compare for exact equality.
 */
#include "books/vat/tax.h"

#include "books/totals/rounding.h"
#include "company/company.h"

namespace kolt {

TaxRule TaxRule::ofCompany(const Company& company)
{
    return {.homeStep = company[nVrkZaokrDph]};
}

TaxRule TaxRule::ofTypedBreakdown(const Company& company)
{
    return company[lVrkZaokrDph] ? ofCompany(company) : toHellers();
}

Decimal TaxRule::round(const Decimal& tax, TaxSide side) const
{
    return AppKody::Desetniky(tax, side == TaxSide::Home ? homeStep : RoundTo::Hellers);
}

Decimal taxOn(const Decimal& base, const Decimal& rate, TaxRule rule, TaxSide side)
{
    return rule.round(vatOn(base, rate), side);
}

Decimal taxWithin(const Decimal& gross, const Decimal& rate, TaxRule rule, TaxSide side)
{
    return rule.round(vatWithin(gross, rate), side);
}

bool taxFits(const Decimal& typed, const Decimal& base, const Decimal& rate, TaxRule rule, TaxSide side)
{
    return typed == taxOn(base, rate, rule, side) || typed == taxWithin(base + typed, rate, rule, side);
}

} // namespace kolt

/*
 * Rewrites the VAT code of each taxed row when the country of registration changes, by finding the
 * slot of the old rate and reading the same slot among the new country's rates.
 */
#include "documents/header/eu_rates.h"

#include "books/fields.h"
#include "books/vat/vat_rates.h"

namespace kolt {

namespace {

/// An empty code stands for the home country, at its current rates.
VatRates ratesOfCountry(Company& company, const QString& country)
{
    return country.isEmpty() ? ratesOn(company, Date()) : AppKody::DejSazbyEU(company, country);
}

} // namespace

void ZmenaKodSazEu(Company& company, Records& rows, const QString& country, const QString& former)
{
    const VatRates from = ratesOfCountry(company, former);
    const VatRates to = ratesOfCountry(company, country);
    for (Record& row : rows) {
        const VatCode code = VatCode::parse(row[field::dan]);
        // Rows at a zero rate keep their code.
        if (code.rate().isZero())
            continue;
        // If a slot holds 21 in the former country and 19 in the new one, a row at 21 moves to 19.
        const Decimal rate = to[from.slotOf(code)];
        row.set(field::dan, rate.isZero() ? QString() : AppKody::dph2str(rate));
    }
}

} // namespace kolt

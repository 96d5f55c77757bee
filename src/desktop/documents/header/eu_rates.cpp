#include "documents/header/eu_rates.h"

#include "books/fields.h"
#include "books/vat_rates.h"

namespace kolt {

void ZmenaKodSazEu(Company& company, Records& rows, const QString& country, const QString& former)
{
    const VatRates from = AppKody::DejSazbyEU(company, former);
    const VatRates to = AppKody::DejSazbyEU(company, country);
    for (Record& row : rows) {
        const VatCode code = VatCode::parse(row[field::dan]);
        if (code.rate().isZero())
            continue;
        const Decimal rate = to[from.slotOf(code)];
        row.set(field::dan, rate.isZero() ? QString() : AppKody::dph2str(rate));
    }
}

} // namespace kolt

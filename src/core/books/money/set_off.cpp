#include "books/money/set_off.h"

#include "books/currency.h"
#include "books/fields.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "schema/set_offs.h"

namespace kolt {

namespace {

/// A home set-off of older data may name the currency of a foreign document that it settles, with its rate and the
/// amount in it: it pays that document so.
bool paysInForeignCurrency(const Company& company, const Record& header)
{
    return !isHomeCurrency(company, header[field::pmena].trimmed());
}

} // namespace

void payInOwnCurrency(Record& header)
{
    header.set(field::pmena, header[field::mena])
        .set(Zapoc1::pkurz, header[field::kurz])
        .set(field::pcastka, header[field::castka]);
}

void completeSetOff(const Company& company, Record& header, bool foreign)
{
    if (!foreign) {
        header.set(field::mena, company[UcetniMena]).set(field::kurz, 1).set(field::kcs, header[field::castka]);
        if (paysInForeignCurrency(company, header))
            return;
    }
    payInOwnCurrency(header);
}

} // namespace kolt

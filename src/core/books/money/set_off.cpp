#include "books/money/set_off.h"

#include "books/fields.h"
#include "company/company.h"
#include "company/keys/currency.h"
#include "schema/set_offs.h"

namespace kolt {

void completeSetOff(const Company& company, Record& header, bool foreign)
{
    if (!foreign)
        header.set(field::mena, company[UcetniMena]).set(field::kurz, 1).set(field::kcs, header[field::castka]);
    header.set(field::pmena, header[field::mena])
        .set(Zapoc1::pkurz, header[field::kurz])
        .set(field::pcastka, header[field::castka]);
}

} // namespace kolt

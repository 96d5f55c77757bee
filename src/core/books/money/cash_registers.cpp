/*
 * Selects the registers open to the user, sorted by code, and picks a default among them.
 */
#include "books/money/cash_registers.h"

#include "company/company.h"
#include "company/keys/defaults.h"
#include "company/restrictions.h"
#include "schema/cash.h"

namespace kolt {

Records usableCashRegisters(Company& company, const QString& mena)
{
    const Filter inCurrency = mena.isEmpty() ? Filter() : Pokladny::mena == mena;
    return company.db.select(Query(Pokladny::table())
                                 .where(allowedCashRegisters(company).filter(Pokladny::uct) && inCurrency)
                                 .orderBy(Pokladny::uct));
}

Record preferredCashRegister(const Company& company, const Records& registers, const QString& wanted)
{
    // Each code is sought through the whole list before the next one, so `wanted` wins even from
    // the last place.
    for (const QString& code : {wanted, company[cVrkZakPoklad]})
        for (const Record& cashRegister : registers)
            if (cashRegister[Pokladny::uct] == code)
                return cashRegister;
    // `registers` must not be empty, since front() needs an element.
    return registers.front();
}

} // namespace kolt

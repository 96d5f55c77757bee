#pragma once

#include "app/lookup.h"

namespace kolt {

class Company;

// The registers whose codes many windows take: `lookup(field("Středisko", Poh1::stred), centres())`.

CodeSource centres();
CodeSource activities();
CodeSource jobs();
/// The jobs, of which the picker offers those not yet completed.
CodeSource unfinishedJobs();
/// The jobs, of which the picker offers only those not yet completed while the company bars documents on them.
CodeSource openJobs(const Company& company);
/// The chart of accounts.
CodeSource accounts();

CodeSource units();
/// `allowedWarehouses(company).filter(Cisskl::sklad)` narrows them to the user's own.
CodeSource warehouses(const Filter& allowed = {});
/// By personal number; give the result another `key` to pick by surname.
CodeSource employees();
/// The education levels, by their letters.
CodeSource educationLevels();
/// By two-letter code; give the result another `key` to pick by name.
CodeSource countries();
/// The list of postal codes, by the name of the place.
CodeSource places();
CodeSource reverseChargeCodes();
/// By the name of the office; `region` of the picked record is its workplace.
CodeSource taxOffices();
CodeSource currencies();

} // namespace kolt

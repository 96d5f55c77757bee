#pragma once

#include "store/filter.h"

namespace kolt {

class Company;

/// The first day of the processed year: of the business year where there is one, else 1 January.
Date DejHRod(const Company& company);
/// The last day of the processed year.
Date DejHRdo(const Company& company);
/// Whether the day lies in the processed year.
bool PatriDoHR(const Company& company, Date day);
/// The same as a condition on a date field.
Filter PatriDoHR(const Company& company, const Column<Date>& day);
/// Whether the day lies before the processed year.
bool PredHR(const Company& company, Date day);

struct JournalPeriod {
    QString code;
    QString name;
};

/// The periods "00" to "13" of a year whose first month lies `shift` months after January.
std::vector<JournalPeriod> journalPeriods(int shift);

} // namespace kolt

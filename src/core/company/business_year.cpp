/*
 * Works out the first and last day of the processed year and tests days against them. The check of
 * a single day and the filter for a column take their bounds from the same two functions.
 */
#include "company/business_year.h"

#include "company/company.h"
#include "company/keys/periods.h"

namespace kolt {

namespace {

/// A company that has not set its year yet works in that of the working date.
int processedYear(const Company& company)
{
    const int year = company[cVrkRok].toInt();
    return year > 0 ? year : company.workingDate().year();
}

bool hasBusinessYear(const Company& company)
{
    // With the flag off or either date blank, both bounds fall back to the calendar year together,
    // so a business-year start is never paired with 31 December by default.
    return company[lVrkHospRok] && !company[dVrkHospRokOd].isEmpty() && !company[dVrkHospRokDo].isEmpty();
}

} // namespace

Date DejHRod(const Company& company)
{
    return hasBusinessYear(company) ? company[dVrkHospRokOd] : Date(processedYear(company), 1, 1);
}

Date DejHRdo(const Company& company)
{
    return hasBusinessYear(company) ? company[dVrkHospRokDo] : Date(processedYear(company), 12, 31);
}

bool PatriDoHR(const Company& company, Date day)
{
    return DejHRod(company) <= day && day <= DejHRdo(company);
}

Filter PatriDoHR(const Company& company, const Column<Date>& day)
{
    return between(day, DejHRod(company), DejHRdo(company));
}

bool PredHR(const Company& company, Date day)
{
    return day < DejHRod(company);
}

std::vector<JournalPeriod> journalPeriods(int shift)
{
    static const QStringList months = {"Leden",    "Únor",  "Březen", "Duben", "Květen",   "Červen",
                                       "Červenec", "Srpen", "Září",   "Říjen", "Listopad", "Prosinec"};
    std::vector<JournalPeriod> periods = {{"00", "Otevírací účetní zápisy"}};
    // The added 11 keeps the index from going negative, as shift % 12 lies between -11 and 11.
    // With shift 3, period 1 gives 15 % 12 = 3, "Duben"; with shift -11 it gives 1, "Únor".
    for (int period = 1; period <= 12; ++period)
        periods.push_back({QString::number(period).rightJustified(2, '0'), months[(period + 11 + shift % 12) % 12]});
    periods.push_back({"13", "Uzavírací účetní zápisy"});
    return periods;
}

} // namespace kolt

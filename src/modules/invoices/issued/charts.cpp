#include "invoices/issued/charts.h"

#include "company/company.h"
#include "company/keys/periods.h"
#include "schema/invoices.h"

namespace kolt {

namespace {

const char* const balanceTitle = "Stav pohledávek z vydaných faktur";
const char* const runningTitle = "Vývoj pohledávek z vydaných faktur";

/// The dates of the invoices on the list.
struct Period {
    Date first;
    Date last;

    Filter covers(const Column<Date>& date) const { return between(date, first, last); }
};

Period periodOf(Database& db, const Query& listed)
{
    return {db.value(minOf(Poh1::datum), listed).date(), db.value(maxOf(Poh1::datum), listed).date()};
}

ChartAmounts issued(const Filter& when)
{
    return {Query(Poh1::table()).where(when), Poh1::vystavena, Poh1::kcs};
}

ChartAmounts due(const Filter& when)
{
    return {Query(Poh1::table()).where(when), Poh1::splatnost, Poh1::kcs};
}

ChartAmounts paid(const Filter& when)
{
    return {Query(Poh1p::table()).where(when), Poh1p::zapldatum, Poh1p::zaplkcs};
}

/// The payments as they lower what is owed.
ChartAmounts paidOff(const Filter& when)
{
    return {Query(Poh1p::table()).where(when), Poh1p::zapldatum, Term(Decimal()) - Poh1p::zaplkcs};
}

/// What was issued and not paid, day by day from what stood before the period.
Chart balance(Database& db, const Period& period)
{
    const Decimal opening =
        db.sum(Poh1::kcs, Poh1::vystavena < period.first) - db.sum(Poh1p::zaplkcs, Poh1p::zapldatum < period.first);
    const ChartSeries owed{
        "Stav pohledávek", {issued(period.covers(Poh1::vystavena)), paidOff(period.covers(Poh1p::zapldatum))}, opening};
    return runningChart(db, balanceTitle, {owed});
}

/// Running sums of what was issued, fell due and was paid within the period.
Chart running(Database& db, const Period& period)
{
    return runningChart(db, runningTitle,
                        {{"Vystavené", {issued(period.covers(Poh1::vystavena))}},
                         {"Splatné", {due(period.covers(Poh1::splatnost))}},
                         {"Zaplacené", {paid(period.covers(Poh1p::zapldatum))}}});
}

Chart months(Company& company)
{
    const QString year = company[cVrkRok].trimmed();
    return monthlyChart(company.db, "Vývoj pohledávek z vydaných faktur po měsících za rok " + year, year.toInt(),
                        {{"Vystavené", {issued({})}}, {"Splatné", {due({})}}, {"Zaplacené", {paid({})}}});
}

} // namespace

std::vector<ChartEntry> receivableCharts(Company& company, const Query& listed)
{
    Database& db = company.db;
    return {
        {balanceTitle, Chart::Lines, [&db, listed] { return balance(db, periodOf(db, listed)); }},
        {runningTitle, Chart::Lines, [&db, listed] { return running(db, periodOf(db, listed)); }},
        {"Vývoj pohledávek po měsících", Chart::Bars, [&company] { return months(company); }},
    };
}

} // namespace kolt

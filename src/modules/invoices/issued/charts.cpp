#include "invoices/issued/charts.h"

#include "company/company.h"
#include "company/keys/periods.h"
#include "schema/invoices.h"

namespace kolt {

namespace {

const char* const balanceTitle = "Stav pohledávek z vydaných faktur";
const char* const runningTitle = "Vývoj pohledávek z vydaných faktur";

struct Period {
    Date first;
    Date last;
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

ChartAmounts paid(const Filter& when, bool lowers = false)
{
    return {Query(Poh1p::table()).where(when), Poh1p::zapldatum,
            lowers ? Term(Decimal()) - Poh1p::zaplkcs : Term(Poh1p::zaplkcs)};
}

/// What was issued and not paid, day by day from what stood before the period.
Chart balance(Database& db, const Period& period)
{
    const Decimal opening =
        db.sum(Poh1::kcs, Poh1::vystavena < period.first) - db.sum(Poh1p::zaplkcs, Poh1p::zapldatum < period.first);
    const ChartSeries series{"Stav pohledávek",
                             {issued(between(Poh1::vystavena, period.first, period.last)),
                              paid(between(Poh1p::zapldatum, period.first, period.last), true)},
                             opening};
    return runningChart(db, balanceTitle, {series});
}

/// Running sums of what was issued, fell due and was paid within the period.
Chart running(Database& db, const Period& period)
{
    return runningChart(db, runningTitle,
                        {{"Vystavené", {issued(between(Poh1::vystavena, period.first, period.last))}},
                         {"Splatné", {due(between(Poh1::splatnost, period.first, period.last))}},
                         {"Zaplacené", {paid(between(Poh1p::zapldatum, period.first, period.last))}}});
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

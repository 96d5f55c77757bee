#include "documents/debt/debt_charts.h"

#include "company/company.h"
#include "company/keys/periods.h"

namespace kolt {

namespace {

/// The dates of the documents on the list. Within them every document and payment counts, listed or not.
struct Period {
    Date first;
    Date last;

    Filter covers(const Column<Date>& date) const { return between(date, first, last); }
};

struct DebtAmounts {
    const PayableRegister& payable;

    ChartAmounts recorded(const Filter& when) const
    {
        return {Query(payable.documents).where(when), field::datum, field::kcs};
    }
    ChartAmounts due(const Filter& when) const
    {
        return {Query(payable.documents).where(when), field::splatnost, field::kcs};
    }
    ChartAmounts paid(const Filter& when) const
    {
        return {Query(payable.payments).where(when), field::zapldatum, field::zaplkcs};
    }
    /// The payments as they lower what is owed.
    ChartAmounts paidOff(const Filter& when) const
    {
        return {Query(payable.payments).where(when), field::zapldatum, Term(Decimal()) - field::zaplkcs};
    }
};

Period periodOf(Database& db, const Query& listed)
{
    return {db.value(minOf(field::datum), listed).date(), db.value(maxOf(field::datum), listed).date()};
}

Chart balance(Database& db, const DebtAmounts& of, const Period& period, const DebtChartTitles& titles)
{
    const Decimal opening = db.sum(field::kcs, Query(of.payable.documents).where(field::datum < period.first)) -
                            db.sum(field::zaplkcs, Query(of.payable.payments).where(field::zapldatum < period.first));
    const ChartSeries owed{
        titles.owed, {of.recorded(period.covers(field::datum)), of.paidOff(period.covers(field::zapldatum))}, opening};
    return runningChart(db, titles.balance, {owed});
}

Chart running(Database& db, const DebtAmounts& of, const Period& period, const DebtChartTitles& titles)
{
    return runningChart(db, titles.running,
                        {{titles.recorded, {of.recorded(period.covers(field::datum))}},
                         {"Splatné", {of.due(period.covers(field::splatnost))}},
                         {"Zaplacené", {of.paid(period.covers(field::zapldatum))}}});
}

Chart months(Company& company, const DebtAmounts& of, const DebtChartTitles& titles)
{
    const QString year = company[cVrkRok].trimmed();
    return monthlyChart(
        company.db, titles.months + " " + year, year.toInt(),
        {{titles.recorded, {of.recorded({})}}, {"Splatné", {of.due({})}}, {"Zaplacené", {of.paid({})}}});
}

} // namespace

std::vector<ChartEntry> debtCharts(Company& company, const PayableRegister& payable, const Query& listed,
                                   const DebtChartTitles& titles)
{
    Database& db = company.db;
    const DebtAmounts of{payable};
    return {
        {titles.balance, Chart::Lines,
         [&db, of, listed, titles] { return balance(db, of, periodOf(db, listed), titles); }},
        {titles.running, Chart::Lines,
         [&db, of, listed, titles] { return running(db, of, periodOf(db, listed), titles); }},
        {"Vývoj po měsících", Chart::Bars, [&company, of, titles] { return months(company, of, titles); }},
    };
}

} // namespace kolt

/*
 * Builds the charts of a register of receivables or payables from sums over its documents and its
 * payments. One shared `DebtCharts` stands behind the entries, and their callbacks query the
 * database when a chart is asked for, not when the list of entries is made. The balance and the
 * running sums take their period from the listed documents at that moment, while the months take
 * the year from the company's settings.
 */
#include "documents/debt/debt_charts.h"

#include "company/company.h"
#include "company/keys/periods.h"

namespace kolt {

namespace {

/// The dates of the documents on the list.
struct Period {
    // Both ends come from `datum`, but each series is filtered by its own date, so a document due
    // after `last` adds nothing to the due series.
    Date first;
    Date last;

    Filter covers(const Column<Date>& date) const { return between(date, first, last); }
};

class DebtCharts {
public:
    DebtCharts(Company& company, const PayableRegister& payable, DebtChartProfile profile)
        : m_db(company.db), m_company(company), m_payable(payable), m_profile(std::move(profile))
    {}

    // The balance starts from what was still owed before the period. With 1000 recorded and 400
    // paid before the first day it opens at 600, and a payment of 100 within the period brings it
    // to 500.
    Chart balance(const Period& period) const
    {
        // Both sums stop before the first day, because amounts of that day belong to the period
        // and would otherwise count twice.
        const Decimal opening =
            m_db.sum(field::kcs, Query(m_payable.documents).where(m_profile.recorded < period.first)) -
            m_db.sum(field::zaplkcs, Query(m_payable.payments).where(field::zapldatum < period.first));
        // Payments are negated so that they lower the one running sum they share with the
        // documents.
        const ChartAmounts paidOff{Query(m_payable.payments).where(period.covers(field::zapldatum)), field::zapldatum,
                                   Term(Decimal()) - field::zaplkcs};
        const ChartSeries owed{
            m_profile.balanceSeries, {recorded(period.covers(m_profile.recorded)), paidOff}, opening};
        return runningChart(m_db, balanceTitle(), {owed});
    }

    Chart running(const Period& period) const
    {
        return runningChart(m_db, runningTitle(),
                            {{m_profile.series.value(0), {recorded(period.covers(m_profile.recorded))}},
                             {m_profile.series.value(1), {due(period.covers(field::splatnost))}},
                             {m_profile.series.value(2), {paid(period.covers(field::zapldatum))}}});
    }

    Chart months() const
    {
        // A setting that is not a number gives year 0, as `toInt` does on failure.
        const QString year = m_company[cVrkRok].trimmed();
        // The filters stay empty here: the year goes to `monthlyChart` as a number instead.
        return monthlyChart(m_db, runningTitle() + " po měsících za rok " + year, year.toInt(),
                            {{m_profile.series.value(0), {recorded({})}},
                             {m_profile.series.value(1), {due({})}},
                             {m_profile.series.value(2), {paid({})}}});
    }

    QString balanceTitle() const { return "Stav " + m_profile.ofWhat; }
    QString runningTitle() const { return "Vývoj " + m_profile.ofWhat; }

private:
    ChartAmounts recorded(const Filter& when) const
    {
        return {Query(m_payable.documents).where(when), m_profile.recorded, field::kcs};
    }
    ChartAmounts due(const Filter& when) const
    {
        return {Query(m_payable.documents).where(when), field::splatnost, field::kcs};
    }
    ChartAmounts paid(const Filter& when) const
    {
        return {Query(m_payable.payments).where(when), field::zapldatum, field::zaplkcs};
    }

    Database& m_db;
    Company& m_company;
    // Held by reference, like the company, so both must outlive the chart entries whose callbacks
    // keep this object.
    const PayableRegister& m_payable;
    DebtChartProfile m_profile;
};

} // namespace

std::vector<ChartEntry> debtCharts(Company& company, const PayableRegister& payable, const Query& listed,
                                   const DebtChartProfile& profile)
{
    const auto charts = std::make_shared<DebtCharts>(company, payable, profile);
    // The query is captured by copy, since the callbacks run after `debtCharts` has returned.
    const auto period = [&db = company.db, listed] {
        return Period{db.value(minOf(field::datum), listed).date(), db.value(maxOf(field::datum), listed).date()};
    };
    return {
        {charts->balanceTitle(), Chart::Lines, [charts, period] { return charts->balance(period()); }},
        {charts->runningTitle(), Chart::Lines, [charts, period] { return charts->running(period()); }},
        {profile.monthsEntry, Chart::Bars, [charts] { return charts->months(); }},
    };
}

} // namespace kolt

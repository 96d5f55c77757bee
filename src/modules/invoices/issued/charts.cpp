/*
 * Offers two running charts of receivables and one by months, drawn from the header and payment
 * registers of a profile. Each entry carries a function, so building the entries runs no query.
 * The entries share one Receivables, which pairs each amount with the date column it falls on. The
 * listed invoices give only the period, while the sums are taken over the whole register.
 */
#include "invoices/issued/charts.h"

#include "books/fields.h"
#include "books/invoice/profile.h"
#include "company/company.h"
#include "company/keys/periods.h"

namespace kolt {

namespace {

/// The dates of the invoices on the list.
struct Period {
    Date first;
    Date last;

    Filter covers(const Column<Date>& date) const { return between(date, first, last); }
};

/// The amounts of one register of invoices, and its words.
struct Receivables {
    ChartAmounts issued(const Filter& when) const
    {
        return {Query(profile.header()).where(when), field::vystavena, field::kcs};
    }

    ChartAmounts due(const Filter& when) const
    {
        return {Query(profile.header()).where(when), field::splatnost, field::kcs};
    }

    ChartAmounts paid(const Filter& when) const
    {
        return {Query(profile.payments()).where(when), field::zapldatum, field::zaplkcs};
    }

    /// The payments as they lower what is owed.
    ChartAmounts paidOff(const Filter& when) const
    {
        // Subtracting from zero turns the sign, because the balance adds up its parts: 1000 issued
        // and 400 paid off must leave 600.
        return {Query(profile.payments()).where(when), field::zapldatum, Term(Decimal()) - field::zaplkcs};
    }

    Period periodOf(const Query& listed) const
    {
        // The period spans the lowest and highest datum, but the charts filter by other date
        // columns, so a listed invoice may itself fall outside it.
        return {db.value(minOf(field::datum), listed).date(), db.value(maxOf(field::datum), listed).date()};
    }

    /// What was issued and not paid, day by day from what stood before the period.
    Chart balance(const Period& period) const
    {
        // The comparison is strict, which leaves the first day to the series. With 1000 issued and
        // 400 paid before that day, the line starts at 600.
        const Decimal opening =
            db.sum(field::kcs, Query(profile.header()).where(field::vystavena < period.first)) -
            db.sum(field::zaplkcs, Query(profile.payments()).where(field::zapldatum < period.first));
        const ChartSeries owed{"Stav pohledávek",
                               {issued(period.covers(field::vystavena)), paidOff(period.covers(field::zapldatum))},
                               opening};
        return runningChart(db, balanceTitle, {owed});
    }

    /// Running sums of what was issued, fell due and was paid within the period.
    Chart running(const Period& period) const
    {
        return runningChart(db, runningTitle,
                            {{"Vystavené", {issued(period.covers(field::vystavena))}},
                             {"Splatné", {due(period.covers(field::splatnost))}},
                             {"Zaplacené", {paid(period.covers(field::zapldatum))}}});
    }

    Chart months(Company& company) const
    {
        const QString year = company[cVrkRok].trimmed();
        return monthlyChart(db, runningTitle + " po měsících za rok " + year, year.toInt(),
                            {{"Vystavené", {issued({})}}, {"Splatné", {due({})}}, {"Zaplacené", {paid({})}}});
    }

    Database& db;
    const InvoiceProfile& profile;
    // Members are initialised in order of declaration, so this one must stay below profile and
    // above the two titles built from it.
    const QString ofWhat = profile.isTaxDocument ? "vydaných faktur" : "vydaných zálohových faktur";
    const QString balanceTitle = "Stav pohledávek z " + ofWhat;
    const QString runningTitle = "Vývoj pohledávek z " + ofWhat;
};

} // namespace

std::vector<ChartEntry> receivableCharts(Company& company, const InvoiceProfile& profile, const Query& listed)
{
    // The lambdas share ownership of this object, but it holds the database and the profile by
    // reference, and the last lambda holds the company so. All three must outlive the entries.
    const auto charts = std::make_shared<const Receivables>(Receivables{company.db, profile});
    return {
        {charts->balanceTitle, Chart::Lines, [charts, listed] { return charts->balance(charts->periodOf(listed)); }},
        {charts->runningTitle, Chart::Lines, [charts, listed] { return charts->running(charts->periodOf(listed)); }},
        {"Vývoj pohledávek po měsících", Chart::Bars, [charts, &company] { return charts->months(company); }},
    };
}

} // namespace kolt

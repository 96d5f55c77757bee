/*
 * Derives a job's markup, wage share, cost total, rounding and balance from the amounts in its
 * record, and splits its costs into invoiced and remaining. The recomputation writes its results
 * back into the same record, so later steps read what earlier ones stored. The billing only reads,
 * and relies on a total and rounding that are already up to date.
 */
#include "books/jobs/job_calculation.h"

#include "books/vat/vat_code.h"
#include "company/company.h"
#include "company/keys/vat.h"
#include "schema/jobs.h"

namespace kolt {

// With a basic rate of 21 and a reduced one of 12, a frequent rate of 12 gives 21 and a frequent
// rate of 21 gives 12. A zero rate is passed over, so 0 means that there is no second rate.
Decimal jobSpecialRate(const Company& company)
{
    const Decimal frequent = AppKody::dph2val(company[cVrkZakSazDphZak]);
    const Decimal basic = company[nVrkSazDph2];
    const Decimal reduced = company[nVrkSazDph1];
    if (frequent != basic && !basic.isZero())
        return basic;
    if (frequent != reduced && !reduced.isZero())
        return reduced;
    return 0;
}

// The rounding is signed, so that unrounded plus rounding gives the total: 100.60 gives 101 and
// 0.40, 100.40 gives 100 and -0.40.
Rounded toWholeCrowns(const Decimal& unrounded)
{
    const Decimal total = unrounded.rounded(0);
    return {total, total - unrounded};
}

namespace {

Decimal servicesOfBothPeriods(const Record& job)
{
    return job[Zak1::vykony22] + job[Zak1::vykony] + job[Zak1::xvykony22] + job[Zak1::xvykony];
}

// Markup, travel, other costs and rounding stay out, as totalJob() adds or derives them itself. A
// column added here needs its place in the lines of jobBilling() too, or these no longer add up to
// the total.
Decimal categoriesOfBothPeriods(const Record& job)
{
    Decimal sum;
    for (const auto& column : {Zak1::xmateria22, Zak1::xmaterial, Zak1::xvykony22, Zak1::xvykony, Zak1::xextfakt,
                               Zak1::xextnak, Zak1::xvud, Zak1::xmzd, Zak1::material22, Zak1::material, Zak1::vykony22,
                               Zak1::vykony, Zak1::extfakt, Zak1::extnak, Zak1::vud, Zak1::mzd})
        sum += job[column];
    return sum;
}

} // namespace

Decimal jobMarkup(const Record& job)
{
    return (servicesOfBothPeriods(job) * job[Zak1::prirazkapr] / 100).rounded(2);
}

// Unlike the markup, the base includes `ztrata`: services of 1000, other costs of 200 and a share
// of 10 give 120.00. The result is not part of the cost total.
Decimal jobWageShare(const Record& job)
{
    return ((servicesOfBothPeriods(job) + job[Zak1::ztrata]) * job[Zak1::podil] / 100).rounded(2);
}

Decimal jobIncome(const Record& job)
{
    return job[Zak1::fak] + job[Zak1::hot] + job[Zak1::tob] + job[Zak1::xfak] + job[Zak1::xhot] + job[Zak1::xtob];
}

// The markup and `xfak` must be set before totalJob(), which reads the one for the cost total and
// the other for the balance. Whatever `xfak` held is overwritten.
void recomputeJob(Record& job)
{
    job.set(Zak1::prirazka, jobMarkup(job));
    job.set(Zak1::mzdy, jobWageShare(job));
    job.set(Zak1::xfak,
            job[Zak1::xf2mat] + job[Zak1::xf2mat22] + job[Zak1::xf2vyk] + job[Zak1::xf2vyk22] + job[Zak1::xf2ost]);
    totalJob(job);
}

void totalJob(Record& job)
{
    // The old `zaokr` is not summed, so totalling an unchanged job again gives the same result.
    const Rounded total =
        toWholeCrowns(categoriesOfBothPeriods(job) + job[Zak1::prirazka] + job[Zak1::cestovne] + job[Zak1::ztrata]);
    job.set(Zak1::celkem, total.total).set(Zak1::zaokr, total.rounding);
    // Kept at every recomputation, so that the list and the picker never show a stale balance.
    job.set(Zak1::zus, job[Zak1::celkem] - jobIncome(job));
}

Billing jobBilling(const Record& job)
{
    struct Line {
        const char* caption;
        Decimal invoiced;
        Decimal amount;
    };
    const Line lines[] = {
        {"Materiál", job[Zak1::fmaterial] + job[Zak1::f3material], job[Zak1::xmaterial] + job[Zak1::material]},
        {"Materiál zvl. sazba", job[Zak1::fmat22] + job[Zak1::f3mat22], job[Zak1::material22] + job[Zak1::xmateria22]},
        {"Výkony", job[Zak1::fvykony] + job[Zak1::f3vykony], job[Zak1::xvykony] + job[Zak1::vykony]},
        {"Výkony zvl. sazba", job[Zak1::fvykony22] + job[Zak1::f3vykony22], job[Zak1::xvykony22] + job[Zak1::vykony22]},
        {"Externí faktury", job[Zak1::fextfakt], job[Zak1::xextfakt] + job[Zak1::extfakt]},
        {"Externí nákupy", job[Zak1::fextnak], job[Zak1::xextnak] + job[Zak1::extnak]},
        {"Všeobecné doklady", job[Zak1::fvud], job[Zak1::xvud] + job[Zak1::vud]},
        {"Mzdy", job[Zak1::fmzd], job[Zak1::xmzd] + job[Zak1::mzd]},
        {"Přirážka", job[Zak1::fprirazka], job[Zak1::prirazka]},
        {"Cestovné", job[Zak1::fcestovne], job[Zak1::cestovne]},
        {"Jiné náklady", job[Zak1::fztrata], job[Zak1::ztrata]},
        {"Zaokrouhlení", job[Zak1::fzaokr], job[Zak1::zaokr]},
    };
    Billing billed;
    for (const Line& line : lines) {
        billed.lines.push_back({line.caption, line.invoiced, line.amount - line.invoiced});
        // Billed wages count as invoiced too, or they would stay to be billed for ever.
        billed.invoiced += line.invoiced;
    }
    // Equals the sum of the lines' remainders only while `celkem` and `zaokr` are as totalJob()
    // left them. Overbilling makes it negative.
    billed.remaining = job[Zak1::celkem] - billed.invoiced;
    return billed;
}

} // namespace kolt

/*
 * Evaluates jobs by joining three readings: the realisation months of all rows, the rows of each
 * source register summed by job number, and the chosen jobs themselves. The sums are built once
 * for all jobs and then looked up by number, while the remainders are read job by job, and only
 * where the company's setting asks for them. An empty optional is kept apart from zero throughout,
 * so that a source that gave nothing differs from one whose rows add up to zero.
 */
#include "books/jobs/job_evaluation.h"

#include "books/jobs/job_sources.h"
#include "company/company.h"
#include "company/keys/jobs.h"
#include "schema/jobs.h"
#include "store/database.h"

#include <map>
#include <tuple>

namespace kolt {

namespace {

// Ties a column of the evaluation to the register it is read from and to the code by which the
// realisation months name that register.
struct Evaluated {
    EvaluatedSource column;
    JobSource source;
    const char* evidence;
};

// The order matters: the five cost sources come first, in the order of `EvaluatedSource`, because
// the remainders use one index both for this table and for their own array.
const Evaluated evaluated[] = {
    {EvaluatedSource::Material, JobSource::MaterialIssue, "VM"},
    {EvaluatedSource::Services, JobSource::ServiceIssue, "VV"},
    {EvaluatedSource::ReceivedInvoices, JobSource::ReceivedInvoice, "FP"},
    {EvaluatedSource::CashPurchases, JobSource::CashExpenditure, "PV"},
    {EvaluatedSource::GeneralDocuments, JobSource::GeneralDocument, "VU"},
    {EvaluatedSource::CashIncome, JobSource::CashReceipt, "PP"},
    {EvaluatedSource::IssuedInvoices, JobSource::IssuedInvoice, "FV"},
};

/// A row's months of realisation: its register's code, document and row.
using RowKey = std::tuple<QString, Id, Id>;

struct Month {
    Date day;
    Decimal realised;
};

bool within(Date day, const EvaluationPeriods& periods)
{
    return day >= periods.from && day <= periods.to;
}

} // namespace

Decimal JobEvaluation::costs() const
{
    // Relies on the cost sources being the first five enumerators; the two of income follow them
    // and are left out.
    Decimal sum;
    for (int i = 0; i < realisedSourceCount; ++i)
        sum += sources[i].value_or(Decimal());
    return sum;
}

Decimal JobEvaluation::income() const
{
    return sources[int(EvaluatedSource::CashIncome)].value_or(Decimal()) +
           sources[int(EvaluatedSource::IssuedInvoices)].value_or(Decimal());
}

std::vector<JobEvaluation> evaluateJobs(Company& company, const Query& jobs, const EvaluationPeriods& periods)
{
    Database& db = company.db;
    const Records chosen = db.select(
        jobs.where(between(Zak1::datum, periods.jobsFrom, periods.jobsTo)).unordered().orderBy(Zak1::zakazka));

    // Read without a limit to the period, because a row with any month at all is counted by
    // months. Were the months outside the period left out here, such a row would look unrealised
    // and could count in full.
    std::map<RowKey, std::vector<Month>> months;
    db.forEach(Query(Zak1n::table()), [&](const Record& month) {
        months[{month[Zak1n::evidence], month[Zak1n::id_evid], month[Zak1n::id_evidr]}].push_back(
            {month[Zak1n::datump], month[Zak1n::kcs]});
    });

    // Each row counts by itself: a realised row by its months within the period, whatever its own date, and any
    // other row in full when its date lies within the period; an invoice's date is that of its accounting case.
    std::map<QString, std::array<std::optional<Decimal>, evaluatedSourceCount>> sums;
    for (const Evaluated& each : evaluated) {
        for (const JobSourceRow& row : everyJobSourceRow(company, each.source)) {
            std::optional<Decimal> counted;
            // A row of 1200 realised by 100 a month gives 300 for a period from January to March.
            // If none of its months lies within the period, `counted` stays empty and the row adds
            // nothing.
            if (const auto found = months.find({each.evidence, row.document, row.row}); found != months.end()) {
                for (const Month& month : found->second)
                    if (within(month.day, periods))
                        counted = counted.value_or(Decimal()) + month.realised;
            } else if (within(row.caseDate, periods)) {
                counted = row.amount;
            }
            if (counted) {
                // The first row of a job creates its entry with all seven sources empty. Rows of
                // jobs outside the selection are summed too, but no line picks them up.
                std::optional<Decimal>& sum = sums[row.job][int(each.column)];
                sum = sum.value_or(Decimal()) + *counted;
            }
        }
    }

    std::vector<JobEvaluation> lines;
    const bool withRemainders = company[lVrkNedokVyroba];
    for (const Record& job : chosen) {
        JobEvaluation line{.zakazka = job[Zak1::zakazka],
                           .datum = job[Zak1::datum],
                           .splneno = job[Zak1::splneno],
                           .ztrata = job[Zak1::ztrata],
                           .cestovne = job[Zak1::cestovne],
                           .zaokr = job[Zak1::zaokr],
                           .tob = job[Zak1::tob]};
        if (const auto found = sums.find(line.zakazka); found != sums.end())
            line.sources = found->second;
        if (withRemainders) {
            // The smallest remainder of each row within the period, which its latest month leaves.
            std::map<std::pair<QString, Id>, Decimal> least;
            db.forEach(Query(Zak1n::id_hlava == job.id()).where(between(Zak1n::datump, periods.from, periods.to)),
                       [&](const Record& month) {
                           const std::pair key{month[Zak1n::evidence], month[Zak1n::id_evidr]};
                           const auto known = least.find(key);
                           // Months that leave 800, 700 and 600 give 600, in whatever order they
                           // are read.
                           if (known == least.end() || month[Zak1n::zustatek] < known->second)
                               least[key] = month[Zak1n::zustatek];
                       });
            // A job without months in the period keeps its remainders empty instead of showing
            // five zeros.
            if (!least.empty()) {
                std::array<Decimal, realisedSourceCount> remainders{};
                for (const auto& [key, remainder] : least)
                    for (int i = 0; i < realisedSourceCount; ++i)
                        if (key.first == evaluated[i].evidence)
                            remainders[i] += remainder;
                line.remainders = remainders;
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace kolt

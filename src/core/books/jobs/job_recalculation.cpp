/*
 * Refills the amounts of jobs from the registers that name them, finds stock rows that a job's
 * fields do not account for, and completes open jobs. `fieldsOf` is the one mapping between
 * categories, sources, buckets and fields; the reading of sources, the filling of fields and the
 * lookup by bucket all go through it. Both batch runs select their jobs first, then lock, read
 * again, change and save them one by one through `writeJob`, which recomputes the derived amounts.
 */
#include "books/jobs/job_recalculation.h"

#include "books/jobs/job_calculation.h"
#include "books/jobs/job_document.h"
#include "books/jobs/job_sources.h"
#include "company/business_year.h"
#include "company/company.h"
#include "schema/jobs.h"
#include "store/database.h"
#include "store/locks.h"

#include <iterator>

namespace kolt {

namespace {

/// A field of the current period and its twin of the earlier ones, filled from one bucket.
struct Twin {
    JobBucket bucket;
    std::optional<Column<Decimal>> current; ///< none where the current period keeps no field
    Column<Decimal> earlier;
};

// What one category reads and which fields it fills. A source missing here is not read by a
// recalculation of that category, so its buckets would be written without its rows.
struct CategoryFields {
    std::vector<JobSource> sources;
    std::vector<Twin> fields;
};

// A bucket belongs to one category only, which lets `jobFieldOf` stop at the first match.
CategoryFields fieldsOf(JobCategory category)
{
    using enum JobBucket;
    switch (category) {
    case JobCategory::Material:
        return {{JobSource::MaterialIssue},
                {{Material, Zak1::material, Zak1::xmaterial}, {Material22, Zak1::material22, Zak1::xmateria22}}};
    case JobCategory::Vykony:
        return {{JobSource::ServiceIssue},
                {{Services, Zak1::vykony, Zak1::xvykony}, {Services22, Zak1::vykony22, Zak1::xvykony22}}};
    case JobCategory::Zavazky:
        return {{JobSource::ReceivedInvoice}, {{ReceivedInvoices, Zak1::extfakt, Zak1::xextfakt}}};
    case JobCategory::PokladnaV:
        return {{JobSource::CashExpenditure}, {{CashPurchases, Zak1::extnak, Zak1::xextnak}}};
    case JobCategory::VUD:
        return {{JobSource::GeneralDocument}, {{GeneralDocuments, Zak1::vud, Zak1::xvud}}};
    case JobCategory::MZD:
        return {{JobSource::Payroll}, {{Wages, Zak1::mzd, Zak1::xmzd}}};
    case JobCategory::PokladnaP:
        return {{JobSource::CashReceipt}, {{CashIncome, Zak1::hot, Zak1::xhot}}};
    case JobCategory::Faktury:
        // The rest of the current invoiced income is not kept; that of the earlier ones is.
        return {{JobSource::IssuedInvoice},
                {{InvoicedMaterial, Zak1::f2material, Zak1::xf2mat},
                 {InvoicedMaterial22, Zak1::f2mat22, Zak1::xf2mat22},
                 {InvoicedServices, Zak1::f2vykony, Zak1::xf2vyk},
                 {InvoicedServices22, Zak1::f2vykony22, Zak1::xf2vyk22},
                 {InvoicedOther, std::nullopt, Zak1::xf2ost}}};
    }
    return {};
}

const JobCategory allCategories[] = {JobCategory::Material,  JobCategory::Vykony, JobCategory::Zavazky,
                                     JobCategory::PokladnaV, JobCategory::VUD,    JobCategory::MZD,
                                     JobCategory::PokladnaP, JobCategory::Faktury};

// A named category limits both the registers read and the fields written; the fields of the others
// stay as they are.
std::vector<JobCategory> categoriesOf(const JobRecalculation& recalculation)
{
    if (recalculation.category)
        return {*recalculation.category};
    return {std::begin(allCategories), std::end(allCategories)};
}

/// Writes what the sources hold into the job's fields of the period.
void fill(Record& job, const JobSums& sums, const std::vector<JobCategory>& categories, bool earlier)
{
    for (const JobCategory category : categories) {
        // Adds up every bucket of the category, also one without a field of its own. Invoiced
        // amounts of 100, 20, 50, 10 and 30 put 210 into `fak`, though the last 30 has no current
        // field.
        Decimal invoiced;
        for (const Twin& twin : fieldsOf(category).fields) {
            const Decimal amount = earlier ? sums[twin.bucket].earlier : sums[twin.bucket].current;
            invoiced += amount;
            if (earlier)
                job.set(twin.earlier, amount);
            else if (twin.current)
                job.set(*twin.current, amount);
        }
        if (category == JobCategory::Faktury && !earlier)
            job.set(Zak1::fak, invoiced);
    }
    recomputeJob(job);
}

} // namespace

// Nothing is returned both for a bucket that no category fills and for `InvoicedOther` in the
// current period, which has only an earlier field.
std::optional<Column<Decimal>> jobFieldOf(JobBucket bucket, bool earlier)
{
    for (const JobCategory category : allCategories)
        for (const Twin& twin : fieldsOf(category).fields)
            if (twin.bucket == bucket)
                return earlier ? twin.earlier : twin.current;
    return std::nullopt;
}

// Adds the fields of the current and the earlier periods, so the result covers the source as a
// whole: material of 100 and 50 now and 30 and 20 earlier gives 200. Nothing, which is not the
// same as zero, is given for general documents.
std::optional<Decimal> heldForSource(const Record& job, JobSource source)
{
    switch (source) {
    case JobSource::MaterialIssue:
        return job[Zak1::material] + job[Zak1::material22] + job[Zak1::xmaterial] + job[Zak1::xmateria22];
    case JobSource::ServiceIssue:
        return job[Zak1::vykony] + job[Zak1::vykony22] + job[Zak1::xvykony] + job[Zak1::xvykony22];
    case JobSource::ReceivedInvoice:
        return job[Zak1::extfakt] + job[Zak1::xextfakt];
    case JobSource::CashExpenditure:
        return job[Zak1::extnak] + job[Zak1::xextnak];
    case JobSource::GeneralDocument:
        return std::nullopt;
    case JobSource::Payroll:
        return job[Zak1::mzd] + job[Zak1::xmzd];
    case JobSource::IssuedInvoice:
        return job[Zak1::fak] + job[Zak1::xfak];
    case JobSource::CashReceipt:
        return job[Zak1::hot] + job[Zak1::xhot];
    }
    return std::nullopt;
}

std::vector<JobSourceRow> stockRowsNotHeld(Company& company, const Record& job)
{
    const Date periodStart = DejHRod(company);
    const Decimal special = jobSpecialRate(company);
    // The rows of each field, by its bucket and period.
    std::map<std::pair<JobBucket, bool>, std::vector<JobSourceRow>> fields;
    for (const JobSource source : {JobSource::MaterialIssue, JobSource::ServiceIssue})
        for (JobSourceRow& row : jobSourceRows(company, source, job[Zak1::zakazka])) {
            // Closed rows are passed over only from the start of the period on; earlier ones still
            // count towards the earlier fields.
            if (row.closed && row.date >= periodStart)
                continue;
            const bool earlier = row.date < periodStart;
            // The bucket is worked out before the row is moved into the list, so it still sees the
            // row whole.
            fields[{bucketOf(row, special), earlier}].push_back(std::move(row));
        }
    // Only a field's total can be compared, so a difference reports all rows of that field, not
    // the one that causes it. The rows come out grouped by bucket and period, not by date.
    std::vector<JobSourceRow> notHeld;
    for (auto& [field, rows] : fields) {
        Decimal sum;
        for (const JobSourceRow& row : rows)
            sum += row.amount;
        const std::optional<Column<Decimal>> column = jobFieldOf(field.first, field.second);
        // The job's field is compared with the sum rounded to two places: rows of 10.004 and 5.003
        // add up to 15.007 and match a field of 15.01. Rounding each row first would give 15.00
        // and a false difference. Rows whose bucket has no field are always reported.
        if (column && sum.rounded(2) == job[*column])
            continue;
        std::ranges::move(rows, std::back_inserter(notHeld));
    }
    return notHeld;
}

BatchSummary recalculateJobs(Company& company, const Query& jobs, const JobRecalculation& recalculation,
                             BatchWatch watch)
{
    Database& db = company.db;
    // These records serve for the number and the id; what is written starts from a fresh read
    // under the lock.
    const Records chosen = db.select(jobs);
    const std::vector<JobCategory> categories = categoriesOf(recalculation);
    std::vector<JobSource> sources;
    for (const JobCategory category : categories)
        for (const JobSource source : fieldsOf(category).sources)
            sources.push_back(source);

    // One job reads only its own rows; many read every job's rows at once, grouped by the database.
    std::optional<QString> only;
    if (chosen.size() == 1)
        only = chosen.front()[Zak1::zakazka];
    const std::map<QString, JobSums> sums = jobSourceSums(company, sources, recalculation.periodStart, only);

    Batch batch(db, {Zak1::zakazka}, std::ssize(chosen), std::move(watch));
    // Stands in for a job that no row names, so that its fields are overwritten as well and do not
    // keep amounts of rows since removed.
    const JobSums none;
    for (const Record& chosenJob : chosen) {
        const auto write = [&](const Notices&) {
            Locks locks(db);
            // The lock comes before the read. The other way round, a change saved between the two
            // would be overwritten with the older values.
            locks.record(Zak1::table(), chosenJob.id(), "Zakázka " + chosenJob[Zak1::zakazka]);
            Record job = db.get(Zak1::table(), chosenJob.id());
            const auto found = sums.find(job[Zak1::zakazka]);
            fill(job, found == sums.end() ? none : found->second, categories, recalculation.earlierPeriods);
            writeJob(company, job, SavedBy::run(), {.checked = false});
        };
        // A false result ends the run; the jobs not reached stay as they are.
        if (!batch.save(chosenJob, write))
            break;
    }
    return batch.summary();
}

BatchSummary completeJobs(Company& company, const Query& jobs, Date day, BatchWatch watch)
{
    Database& db = company.db;
    // An empty completion date marks a job as open.
    const Records open = db.select(jobs.where(Zak1::splneno == Date()));
    Batch batch(db, {Zak1::zakazka}, std::ssize(open), std::move(watch));
    for (const Record& openJob : open) {
        const auto write = [&](const Notices&) {
            Locks locks(db);
            locks.record(Zak1::table(), openJob.id(), "Zakázka " + openJob[Zak1::zakazka]);
            Record job = db.get(Zak1::table(), openJob.id());
            // The job may have been completed between the selection and the lock; it then keeps
            // the day it was given.
            if (!job[Zak1::splneno].isEmpty())
                return;
            job.set(Zak1::splneno, day);
            // A cancelled job gets the completion day too, but its state stays `Storno`.
            if (job[Zak1::stav] != "Storno")
                job.set(Zak1::stav, "Ukončená");
            writeJob(company, job, SavedBy::run(), {.checked = false});
        };
        if (!batch.save(openJob, write))
            break;
    }
    return batch.summary();
}

} // namespace kolt

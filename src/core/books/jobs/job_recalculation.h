#pragma once

#include "books/batch.h"
#include "books/jobs/job_sources.h"
#include "store/query.h"

#include <optional>

namespace kolt {

class Company;

/// A group of a job's fields that a recalculation rewrites from its sources.
enum class JobCategory {
    Material,  ///< material issued, at both rates
    Vykony,    ///< services issued, at both rates
    Zavazky,   ///< received invoices
    PokladnaV, ///< cash purchases
    VUD,       ///< general accounting documents
    MZD,       ///< wages from payroll closings
    PokladnaP, ///< cash income
    Faktury,   ///< issued invoices, with their breakdown
};

/// What a recalculation rewrites.
struct JobRecalculation {
    /// The first day of the processed business year, which parts the current period from the earlier ones.
    Date periodStart;
    /// The fields of the earlier periods (the x twins), or of the current one.
    bool earlierPeriods = false;
    /// One group of fields; every group when empty.
    std::optional<JobCategory> category;
};

/// Rewrites the chosen fields of the jobs that the query finds from their sources, and leaves each job's markup,
/// total, rounding and balance by the rules of the calculation. Each job is written in a transaction of its own; a
/// job that another workstation holds is left as it was and listed among the refused.
BatchSummary recalculateJobs(Company& company, const Query& jobs, const JobRecalculation& recalculation,
                             BatchWatch watch = {});

/// The job's field that a recalculation fills from the bucket, for the earlier periods or the current one; none where
/// the job keeps none.
std::optional<Column<Decimal>> jobFieldOf(JobBucket bucket, bool earlier);

/// What the job holds of all that a source gives, in both periods; none for the general documents, which it does not
/// compare.
std::optional<Decimal> heldForSource(const Record& job, JobSource source);

/// The job's stock issue rows whose amounts its fields do not hold. A field of material or services (a rate and a
/// period) holds its rows when it keeps what they give, as a recalculation writes it; one that keeps another amount
/// (a row issued since the last recalculation, an amount typed) holds none of them. The rows of a closed period dated
/// in the current one count nowhere and are not among them.
std::vector<JobSourceRow> stockRowsNotHeld(Company& company, const Record& job);

/// Completes the open jobs that the query finds on that day: they take it as their completion date, and a job in
/// progress or waiting becomes finished. A cancelled job stays cancelled. A job that another workstation holds is
/// left as it was and listed among the refused.
BatchSummary completeJobs(Company& company, const Query& jobs, Date day, BatchWatch watch = {});

} // namespace kolt

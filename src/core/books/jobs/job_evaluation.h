#pragma once

#include "base/date.h"
#include "base/decimal.h"
#include "store/query.h"

#include <array>
#include <optional>

// The evaluation of jobs for a period: their costs and income taken straight from the registers that name them, not
// from what the jobs hold. A cost row realised over months counts with what its months within the period realised.

namespace kolt {

class Company;

/// The sources of the evaluation, in the order of its columns.
enum class EvaluatedSource {
    Material,
    Services,
    ReceivedInvoices,
    CashPurchases,
    GeneralDocuments,
    CashIncome,
    IssuedInvoices
};
inline constexpr int evaluatedSourceCount = 7;
/// The cost sources whose rows may be realised over months.
inline constexpr int realisedSourceCount = 5;

struct JobEvaluation {
    QString zakazka;
    Date datum;
    Date splneno;
    /// What each source gave; nothing for a source that gave nothing.
    std::array<std::optional<Decimal>, evaluatedSourceCount> sources;
    /// What the realised rows of each cost source left at the end of the period; nothing for a job without any.
    std::optional<std::array<Decimal, realisedSourceCount>> remainders;
    Decimal ztrata;
    Decimal cestovne;
    Decimal zaokr;
    Decimal tob;

    Decimal costs() const;
    Decimal income() const;
};

/// The period of the rows, and of the jobs by their date of entry; both ends count.
struct EvaluationPeriods {
    Date from;
    Date to;
    Date jobsFrom;
    Date jobsTo;
};

/// A line for each job that the query finds within the jobs' period, in the order of their numbers.
std::vector<JobEvaluation> evaluateJobs(Company& company, const Query& jobs, const EvaluationPeriods& periods);

} // namespace kolt

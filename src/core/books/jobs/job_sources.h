#pragma once

#include "base/date.h"
#include "base/decimal.h"
#include "store/record.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

// Where a job's costs and income come from. Other registers name a job by its number; the job register only reads
// them. Every view of a job's sources (its detail pages, its recalculation, the realisation split and the evaluation)
// reads them here, by one description of each source.

namespace kolt {

class Company;

/// A register, or a part of one, whose rows name jobs.
enum class JobSource {
    MaterialIssue,   ///< material rows of stock issue notes
    ServiceIssue,    ///< service rows of stock issue notes
    ReceivedInvoice, ///< received invoices
    CashExpenditure, ///< lines of cash expenditures
    GeneralDocument, ///< rows of general accounting documents
    Payroll,         ///< rows of payroll closings
    IssuedInvoice,   ///< rows of issued invoices, and those without rows
    CashReceipt,     ///< lines of cash receipts
};
inline constexpr std::array allJobSources{
    JobSource::MaterialIssue,   JobSource::ServiceIssue, JobSource::ReceivedInvoice, JobSource::CashExpenditure,
    JobSource::GeneralDocument, JobSource::Payroll,      JobSource::IssuedInvoice,   JobSource::CashReceipt};

/// A row of a source that names a job, as the job counts it.
struct JobSourceRow {
    JobSource source;
    QString job;
    Id document = 0; ///< the header that the row belongs to
    Id row = 0;      ///< the row; the header's id for a document counted whole
    Date date;       ///< the day that decides its period
    /// The day of its accounting case, by which the evaluation of jobs takes it: an invoice's, else its date.
    Date caseDate;
    Decimal amount;  ///< without VAT, in the accounting currency
    QString doklad;  ///< the document's number
    QString partner; ///< whom it is with
    QString text;    ///< the row's item code or text
    Decimal quantity;
    /// What decides the job's field: the VAT rate of the stock card or of the invoice row.
    Decimal rate;
    /// For an issued invoice, the row's kind: material, services, or neither.
    JobSource kind = JobSource::IssuedInvoice;
    /// Its document lies in a closed period.
    bool closed = false;
    /// What the job's detail pages show of it beside the above, by the names of their columns; read for one job only.
    std::vector<std::pair<QString, Value>> shown;
};

/// The rows of one source that name the job, in order of date.
std::vector<JobSourceRow> jobSourceRows(Company& company, JobSource source, const QString& job);
/// The rows of one source that name any job, in order of date.
std::vector<JobSourceRow> everyJobSourceRow(Company& company, JobSource source);

/// A job's field that a source fills. Each holds an amount of the current and one of the earlier periods.
enum class JobBucket {
    Material,
    Material22,
    Services,
    Services22,
    ReceivedInvoices,
    CashPurchases,
    GeneralDocuments,
    Wages,
    CashIncome,
    InvoicedMaterial,
    InvoicedMaterial22,
    InvoicedServices,
    InvoicedServices22,
    InvoicedOther,
};
inline constexpr int jobBucketCount = static_cast<int>(JobBucket::InvoicedOther) + 1;

/// Amounts on or after the period start, and before it.
struct PeriodAmounts {
    Decimal current;
    Decimal earlier;
    Decimal all() const { return current + earlier; }
};

/// The amounts of the rows, or their quantities, by the period of each row's date.
PeriodAmounts periodTotals(const std::vector<JobSourceRow>& rows, Date periodStart, bool ofQuantities = false);

/// What the sources hold for one job, field by field.
struct JobSums {
    std::array<PeriodAmounts, jobBucketCount> buckets{};

    PeriodAmounts& operator[](JobBucket bucket) { return buckets[static_cast<int>(bucket)]; }
    const PeriodAmounts& operator[](JobBucket bucket) const { return buckets[static_cast<int>(bucket)]; }
};

/// The job's field that a row fills.
JobBucket bucketOf(const JobSourceRow& row, const Decimal& specialRate);

/// The sums of the sources for one job, or for every job that they name, added up by the database. A row of a closed
/// period dated on or after the period start is not counted.
std::map<QString, JobSums> jobSourceSums(Company& company, const std::vector<JobSource>& sources, Date periodStart,
                                         const std::optional<QString>& job = std::nullopt);

} // namespace kolt

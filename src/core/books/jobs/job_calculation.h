#pragma once

#include "base/decimal.h"
#include "store/record.h"

#include <vector>

// What a job's cost and income fields add up to: the markup on services, the cost total rounded to whole crowns, the
// employee's wage share, the earlier invoiced income and the balance. The window, the recalculation and the import all
// leave a job by these rules.

namespace kolt {

class Company;

/// The second rate of the material and services columns: the basic rate, or the first reduced one when the basic
/// rate is the most frequent rate of jobs; 0 when neither differs.
Decimal jobSpecialRate(const Company& company);

/// Rounds to whole crowns, halves away from zero, and gives the difference that the rounding adds.
struct Rounded {
    Decimal total;
    Decimal rounding;
};
Rounded toWholeCrowns(const Decimal& unrounded);

/// The markup on the services of both periods.
Decimal jobMarkup(const Record& job);
/// The wage share of the services of both periods and the other costs.
Decimal jobWageShare(const Record& job);
/// Income of both periods.
Decimal jobIncome(const Record& job);

/// Markup, cost total and rounding, wage share, the earlier invoiced income and the balance `zus`, from the job's
/// categories and typed amounts.
void recomputeJob(Record& job);
/// Only the cost total, its rounding and the balance, keeping the markup, the wage share and the earlier invoiced
/// income as they are, as a job kept elsewhere brings them.
void totalJob(Record& job);

/// A line of the cost calculation: what of a category has been invoiced, and what remains.
struct BilledLine {
    QString caption;
    Decimal invoiced;
    Decimal remaining;
};

/// What has been invoiced of each cost line, what remains, and the totals of both.
struct Billing {
    std::vector<BilledLine> lines;
    Decimal invoiced;
    Decimal remaining;
};
Billing jobBilling(const Record& job);

} // namespace kolt

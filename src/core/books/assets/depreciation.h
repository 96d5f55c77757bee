#pragma once

#include "base/date.h"
#include "base/decimal.h"
#include "schema/assets.h"

#include <vector>

namespace kolt {

/// What a tax depreciation plan is computed from: the asset's group and the card.
struct DepreciationInput {
    DepreciationMethod method = DepreciationMethod::StraightLine;
    /// Years, or months for the methods that depreciate by months.
    int period = 0;
    /// Straight-line: the rates in per cent; accelerated: the coefficients; extraordinary: per cent of each year.
    Decimal firstRate;
    Decimal furtherRate;
    Decimal improvedRate;
    /// Accelerated only: the first year is raised by this per cent of the price.
    int firstYearIncrease = 0;

    Decimal price;
    /// The technical improvements, all counted from the date of the first one.
    Decimal improvement;
    Date improvedOn;
    Date inUseFrom;
    /// The processed year is left out and the plan grows by a year.
    bool interrupted = false;
    int processedYear = 0;
    /// The limited price's share of the price; with a limit each year is also shortened by it.
    bool limited = false;
    Decimal ratio;
};

/// One year of a plan. Amounts are whole crowns.
struct PlanYear {
    int year = 0;
    /// The rate, the coefficient or the number of months that the year's depreciation comes from; 0 when interrupted.
    Decimal rate;
    Decimal depreciation;
    /// With a price limit: the depreciation that counts for tax.
    Decimal shortened;
    Decimal accumulated;
    Decimal residual;
};

/// Every year from the year of putting into use until the price is depreciated. Each year's depreciation is rounded up
/// to whole crowns, and the last year takes what is left. Empty when nothing can be computed.
std::vector<PlanYear> depreciationPlan(const DepreciationInput& input);

/// Why no plan can be computed from the input; empty when one can.
QString whyNoPlan(const DepreciationInput& input);

} // namespace kolt

#pragma once

#include "reports/chart.h"

class QWidget;

namespace kolt {

/// The chart drawn, for the caller to own.
QWidget* newChartView(const Chart& chart);

} // namespace kolt

#pragma once

#include "reports/chart.h"

namespace kolt {

class Aplikace;

/// The chart window: the drawing, and its numbers on a second page.
void grafy(Aplikace& oApp, const Chart& chart);

struct ChartEntry {
    QString caption;
    Chart::Kind kind;
    std::function<Chart()> compute;
};

/// The shortcut menu of a register's charts; computes and shows the chosen one.
void chartMenu(Aplikace& oApp, const std::vector<ChartEntry>& charts);

} // namespace kolt

#pragma once

#include "reports/list_report.h"
#include "reports/paper/flow.h"

namespace kolt::paper {

inline constexpr qreal listPoints = 8.5;

/// The least width that a completed list takes without smaller type.
qreal leastWidth(const ListReport& report);

/// Prints the captions and lines of a completed list, repeating the captions on every page.
/// Returns the number of records.
int printListBody(Flow& flow, Span span, Database& db, const ListReport& report);

} // namespace kolt::paper

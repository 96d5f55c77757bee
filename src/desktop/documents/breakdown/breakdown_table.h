#pragma once

#include "books/vat/typed_breakdown.h"
#include "ui/layout.h"

namespace kolt {

/// How a document's totals are shown with respect to the rounding that they contain.
enum class RoundingView { Included, Without, RoundingAlone };

/// The caption of a slot: "21 %". Where the document admits former rates, a changed one stands after the current.
QString slotCaption(const TypedBreakdown& breakdown, Slot slot);

/// The bases and taxes by rate and the totals, only shown.
Item shownBreakdown(TypedBreakdown& breakdown, const RoundingView& view);
/// The switch of that view.
Field roundingViewField(RoundingView& view);

/// The same table for typing. With `advanceTyped`, a paid advance may be typed while the document deducts none.
Item typedBreakdown(TypedBreakdown& breakdown, const Action& advanceTyped = {});

} // namespace kolt

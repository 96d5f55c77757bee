#pragma once

#include "app/dialogs/batch_window.h"

namespace kolt {

/// Ends a run of the jobs' windows, which says nothing when every document was saved: where some were refused, the
/// window's own words for that come first, then every refused one; where the user stopped it, what it did.
void finishRun(BatchWindow& window, const BatchSummary& summary, const QString& title, const QString& refusedWords);

} // namespace kolt

/*
 * Closes a run through the batch window only if a document was refused or some were left;
 * otherwise finish is not called at all.
 */
#include "jobs/runs.h"

namespace kolt {

void finishRun(BatchWindow& window, const BatchSummary& summary, const QString& title, const QString& refusedWords)
{
    if (!summary.refused.empty() || summary.left > 0)
        window.finish(summary, title, summary.refused.empty() ? QString() : refusedWords);
}

} // namespace kolt

#include "app/aplikace.h"
#include "app/catalogue.h"
#include "app/dialogs/batch_window.h"
#include "books/payments/matching_runs.h"
#include "company/rights.h"

namespace kolt {

namespace {

/// Once the window has closed: what the saves told, such as the partners' credits left for a recomputation, and, where
/// the run left documents out or was stopped, what it saved and every document that it left, with why. A run that
/// paired all it could ends without a word.
void tellEnd(Aplikace& oApp, const BatchSummary& summary, const QString& title)
{
    const Notices shown = showingUser(oApp.oMsg);
    for (const Message& told : summary.told)
        shown(told);
    if (!summary.refused.empty() || summary.left > 0)
        oApp.oMsg.Vystraha(batchReport(summary), title);
}

/// Pairs what the run pairs, showing the whole run and its step on two bars.
void runInWindow(Aplikace& oApp, const MatchingRun& run)
{
    BatchWindow window(oApp, run.caption);
    window.setAction(run.running);
    const MatchingProgress progress{
        .whole = [&](const QString& text, int percent) { window.showWhole(text, percent); },
        .step = [&](const QString& text, int percent) { window.showStep(text, percent); },
    };
    const BatchSummary summary = runMatching(oApp.company(), run, window.watch(), progress);
    window.close();
    tellEnd(oApp, summary, run.action);
}

} // namespace

void addMatchingRuns(Catalogue& catalogue)
{
    catalogue.addCommand("Sal_odb",
                         {"Banka", level::edit, [](Aplikace& oApp) { runInWindow(oApp, customerMatching()); }});
    catalogue.addCommand("Sal_dod",
                         {"Banka", level::edit, [](Aplikace& oApp) { runInWindow(oApp, supplierMatching()); }});
    catalogue.addMenuEntry({Menu::Receivables, "Saldokonto odběratelů", "Sal_odb", "Banka"});
    catalogue.addMenuEntry({Menu::Payables, "Saldokonto dodavatelů", "Sal_dod", "Banka"});
}

} // namespace kolt

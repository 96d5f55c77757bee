#include "app/aplikace.h"
#include "app/catalogue.h"
#include "app/dialogs/batch_window.h"
#include "books/payments/matching_runs.h"
#include "company/rights.h"

namespace kolt {

namespace {

/// Pairs what the run pairs, showing the whole run and its step on two bars, and tells at the end, once the window
/// has closed, what it saved and every document that it left out, with why.
void runInWindow(Aplikace& oApp, const MatchingRun& run)
{
    BatchWindow window(oApp, run.caption);
    window.setAction(run.running);
    const MatchingProgress progress{
        .whole = [&](const QString& text, int percent) { window.showWhole(text, percent); },
        .step = [&](const QString& text, int percent) { window.showStep(text, percent); },
    };
    const BatchSummary summary = runMatching(oApp.company(), run, window.watch(), progress);
    window.finish(summary, run.action, "Párování všech evidencí bylo provedeno.");
}

} // namespace

void addMatchingRuns(Catalogue& catalogue)
{
    catalogue.addCommand("Sal_odb",
                         {"Banka", level::edit, [](Aplikace& oApp) { runInWindow(oApp, customerMatching()); }});
    catalogue.addCommand("Sal_dod",
                         {"Banka", level::edit, [](Aplikace& oApp) { runInWindow(oApp, supplierMatching()); }});
    catalogue.addMenuEntry({Menu::Bank, "Saldokonto odběratelů", "Sal_odb", "Banka"});
    catalogue.addMenuEntry({Menu::Bank, "Saldokonto dodavatelů", "Sal_dod", "Banka"});
}

} // namespace kolt

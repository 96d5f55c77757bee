#include "app/aplikace.h"
#include "app/catalogue.h"
#include "app/dialogs/batch_window.h"
#include "books/payments/older_foreign_runs.h"
#include "company/rights.h"

namespace kolt {

namespace {

using Run = std::function<BatchSummary(Company& company, const BatchWatch& watch, const StepBars& progress)>;

/// Once the window has closed: what the saves told but their warnings, such as the partners' credits left for a
/// recomputation, titled with the window's caption where it names no title; then, where the run left documents out,
/// was stopped or a save warned, its closing list under the same caption: what it saved, every document that it left,
/// with why, and what the saves warned of, each under its document. A run that paired all it could without a warning
/// ends without a word.
void tellEnd(Aplikace& oApp, const BatchSummary& summary, const QString& caption)
{
    const Notices shown = showingUser(oApp.oMsg);
    QStringList warnings;
    for (Message told : summary.told) {
        if (told.kind == Message::Kind::Warning) {
            warnings << told.text;
            continue;
        }
        if (told.title.isEmpty())
            told.title = caption;
        shown(told);
    }
    if (!summary.refused.empty() || summary.left > 0 || !warnings.isEmpty())
        oApp.oMsg.Vystraha((QStringList{batchReport(summary)} << warnings).join('\n'), caption);
}

/// Pairs what the run pairs, naming its operation and then showing the whole run and its step on two bars, and its
/// closing texts for a while.
void runInWindow(Aplikace& oApp, const QString& caption, const QString& action, const Run& run)
{
    BatchWindow window(oApp, caption);
    window.setAction(action);
    const BatchSummary summary = run(oApp.company(), window.watch(), window.bars());
    window.pause(std::chrono::milliseconds(500));
    window.close();
    tellEnd(oApp, summary, caption);
}

Catalogue::Command command(const MatchingRun& run)
{
    return {"Banka", level::edit, [&run](Aplikace& oApp) {
                runInWindow(oApp, run.caption, run.action,
                            [&run](Company& company, const BatchWatch& watch, const StepBars& progress) {
                                return runMatching(company, run, watch, progress);
                            });
            }};
}

Catalogue::Command command(const OlderForeignRun& run)
{
    return {"Banka", level::edit, [&run](Aplikace& oApp) {
                runInWindow(oApp, run.caption, run.action,
                            [&run](Company& company, const BatchWatch& watch, const StepBars& progress) {
                                return runOlderForeignMatching(company, run, watch, progress);
                            });
            }};
}

} // namespace

void addMatchingRuns(Catalogue& catalogue)
{
    catalogue.addCommand("Sal_odb", command(customerMatching()));
    catalogue.addCommand("Sal_dod", command(supplierMatching()));
    catalogue.addCommand("Sal_odbz", command(olderForeignCustomers()));
    catalogue.addCommand("Sal_dodz", command(olderForeignSuppliers()));
    catalogue.addMenuEntry({Menu::Receivables, "Saldokonto odběratelů", "Sal_odb", "Banka"});
    catalogue.addMenuEntry({Menu::Receivables, "Saldokonto zahraničních odběratelů", "Sal_odbz", "Banka"});
    catalogue.addMenuEntry({Menu::Payables, "Saldokonto dodavatelů", "Sal_dod", "Banka"});
    catalogue.addMenuEntry({Menu::Payables, "Saldokonto zahraničních dodavatelů", "Sal_dodz", "Banka"});
}

} // namespace kolt

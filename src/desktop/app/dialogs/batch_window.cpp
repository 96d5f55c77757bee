/*
 * Shows the progress of a run over many documents and tells its result. watch() and bars() give
 * the run callbacks that paint the window and ask for a stop; they hold the window's address, so
 * it has to outlive the run. finish() closes the window first, then tellBatchEnd() shows the
 * stored messages and either a short information box or a dialog that lists what was refused.
 * LaterBatchWindow does the same for watch() but makes its window only when a callback needs it.
 */
#include "app/dialogs/batch_window.h"

#include "app/dialogs/dialog.h"

namespace kolt {

namespace {

// Five stored, none unchanged, two refused and three left give "Uloženo dokladů: 5, odmítnuto: 2,
// nezpracováno po přerušení: 3." A zero is left out for unchanged and left, but still told for
// stored and refused.
QString countsOf(const BatchSummary& summary, BatchItems items)
{
    const QString stored = items == BatchItems::Documents ? "Uloženo dokladů: %1" : "Uloženo záznamů: %1";
    QStringList counts{stored.arg(summary.stored)};
    if (summary.unchanged > 0)
        counts << QString("beze změny: %1").arg(summary.unchanged);
    counts << QString("odmítnuto: %1").arg(std::ssize(summary.refused));
    if (summary.left > 0)
        counts << QString("nezpracováno po přerušení: %1").arg(summary.left);
    return counts.join(", ") + '.';
}

QStringList refusedLines(const BatchSummary& summary)
{
    QStringList lines;
    for (const RefusedDocument& refused : summary.refused)
        lines << refused.name + ": " + refused.reason;
    return lines;
}

} // namespace

QString batchReport(const BatchSummary& summary, const QString& done, BatchItems items)
{
    QStringList lines;
    if (!done.isEmpty())
        lines << done;
    lines << countsOf(summary, items) << refusedLines(summary);
    return lines.join('\n');
}

BatchWindow::BatchWindow(Aplikace& oApp, const QString& caption, BatchItems items, BatchStop stop)
    : m_app(oApp), m_items(items), m_progress(oApp, caption)
{
    if (stop == BatchStop::Offered)
        m_progress.offerStop();
}

BatchWatch BatchWindow::watch()
{
    return {.progress = m_progress.progress(), .cancelled = [this] { return m_progress.stopAsked(); }};
}

StepBars BatchWindow::bars()
{
    m_progress.KresliTeplo2({}, 0);
    return {.whole =
                [this](const QString& text, int percent) {
                    m_progress.ZapisAkci(text);
                    m_progress.KresliTeplo(percent, 100);
                },
            .step = [this](const QString& text, int percent) { m_progress.KresliTeplo2(text, percent); }};
}

void BatchWindow::finish(const BatchSummary& summary, const QString& title, const QString& done)
{
    m_progress.Chyba(); // closes the window: a run notes no problems beside its refused documents
    tellBatchEnd(m_app, summary, title, done, m_items);
}

void tellBatchEnd(Aplikace& oApp, const BatchSummary& summary, const QString& title, const QString& done,
                  BatchItems items)
{
    const Notices shown = showingUser(oApp.oMsg);
    for (const Message& told : summary.told)
        shown(told);
    // Without refusals the report is only a few lines and fits a message box; a list of refusals
    // can be long, so it gets a resizable text field below.
    if (summary.refused.empty()) {
        oApp.oMsg.Info(batchReport(summary, done, items), title);
        return;
    }
    QString list = refusedLines(summary).join('\n');
    Dialog dialog(oApp, title);
    // The run is already over, so there is nothing to cancel and OK is the only button.
    dialog.cancelCaption.clear();
    dialog.size = {820, 420};
    const QString counts = countsOf(summary, items);
    dialog.run(
        Stack{label(done.isEmpty() ? counts : done + '\n' + counts, TextStyle::Warning),
              field(items == BatchItems::Documents ? "Odmítnuté doklady" : "Odmítnuté záznamy", list, types::Memo)
                  .readOnly()});
}

BatchWatch LaterBatchWindow::watch()
{
    // Both callbacks go through shown(), so whichever is called first opens the window, even a
    // question about stopping that comes before any progress.
    return {.progress = Progress([this](qint64 done, qint64 total) {
                if (total > 0) // a batch of nothing has nothing to show
                    shown().watch().progress(done, total);
            }),
            .cancelled = [this] { return shown().watch().cancelled(); }};
}

BatchWindow& LaterBatchWindow::shown()
{
    if (!m_window) {
        // Made once and kept for later calls. The defaults apply: the items are counted as
        // documents and the stop button is offered.
        m_window.emplace(m_app, m_caption);
        if (!m_action.isEmpty())
            m_window->setAction(m_action);
        if (!m_bar.isEmpty())
            m_window->nameBar(m_bar);
    }
    return *m_window;
}

} // namespace kolt

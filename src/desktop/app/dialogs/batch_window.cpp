#include "app/dialogs/batch_window.h"

#include "app/dialogs/dialog.h"

namespace kolt {

namespace {

QString countsOf(const BatchSummary& summary)
{
    QStringList counts{QString("Uloženo dokladů: %1").arg(summary.stored)};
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

QString batchReport(const BatchSummary& summary, const QString& done)
{
    QStringList lines;
    if (!done.isEmpty())
        lines << done;
    lines << countsOf(summary) << refusedLines(summary);
    return lines.join('\n');
}

BatchWindow::BatchWindow(Aplikace& oApp, const QString& caption) : m_app(oApp), m_progress(oApp, caption)
{
    m_progress.offerStop();
}

BatchWatch BatchWindow::watch()
{
    return {.progress = m_progress.progress(), .cancelled = [this] { return m_progress.stopAsked(); }};
}

void BatchWindow::showWhole(const QString& text, int percent)
{
    m_progress.ZapisAkci(text);
    m_progress.KresliTeplo(percent, 100);
}

void BatchWindow::finish(const BatchSummary& summary, const QString& title, const QString& done)
{
    m_progress.Chyba(); // closes the window: a run notes no problems beside its refused documents
    const Notices shown = showingUser(m_app.oMsg);
    for (const Message& told : summary.told)
        shown(told);
    if (summary.refused.empty()) {
        m_app.oMsg.Info(batchReport(summary, done), title);
        return;
    }
    QString list = refusedLines(summary).join('\n');
    Dialog dialog(m_app, title);
    dialog.cancelCaption.clear();
    dialog.size = {820, 420};
    dialog.run(Stack{label(done.isEmpty() ? countsOf(summary) : done + '\n' + countsOf(summary), TextStyle::Warning),
                     field("Odmítnuté doklady", list, types::Memo).readOnly()});
}

} // namespace kolt

#pragma once

#include "books/batch.h"

#include <QElapsedTimer>

#include <memory>

class QDialog;
class QLabel;
class QProgressBar;

namespace kolt {

class Aplikace;

/// The progress window of a run over many documents, with a Cancel button ("Přerušit") that stops the run between
/// documents. It keeps painting while the run works:
///
///     BatchWindow window(oApp, "Generování dokladů");
///     const BatchSummary summary = generate(company, cards, window.watch());
///     window.finish(summary, "Generování dokladů", "Doklady byly vygenerovány.");
class BatchWindow {
public:
    BatchWindow(Aplikace& oApp, const QString& caption);
    ~BatchWindow();

    /// Names what is being done.
    void setAction(const QString& text);
    /// The progress, painted at most a few times a second, and whether the user has asked the run to stop.
    BatchWatch watch();
    /// Closes the window and tells the user what the run did: `done` first, then how many documents were saved, left
    /// unchanged and not reached, and every refused one with its key and reason.
    void finish(const BatchSummary& summary, const QString& title, const QString& done = {});

private:
    void paint(qint64 done, qint64 total);

    Aplikace& m_app;
    std::unique_ptr<QDialog> m_window;
    QLabel* m_action;
    QProgressBar* m_bar;
    bool m_cancelled = false;
};

/// The words of a run's end: `done`, the counts of the summary, and every refused document on a line of its own.
QString batchReport(const BatchSummary& summary, const QString& done = {});

} // namespace kolt

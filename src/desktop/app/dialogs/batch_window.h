#pragma once

#include "app/dialogs/frmteplo.h"
#include "books/batch.h"

#include <optional>

namespace kolt {

/// What a run saves, as its closing words count them.
enum class BatchItems { Documents, Records };

/// Whether the user may stop the run between its documents, or it runs to its end once begun.
enum class BatchStop { Offered, NotOffered };

/// The progress window of a run over many documents, with a button "Přerušit" that stops the run between documents
/// where the run offers it.
/// It keeps painting while the run works:
///
///     BatchWindow window(oApp, "Generování dokladů");
///     const BatchSummary summary = generate(company, cards, window.watch());
///     window.finish(summary, "Generování dokladů", "Doklady byly vygenerovány.");
class BatchWindow {
public:
    BatchWindow(Aplikace& oApp, const QString& caption, BatchItems items = BatchItems::Documents,
                BatchStop stop = BatchStop::Offered);

    /// Names what is being done.
    void setAction(const QString& text) { m_progress.ZapisAkci(text); }
    /// What the bar shows beside its percentage, "%p" standing for it.
    void nameBar(const QString& format) { m_progress.nameBar(format); }
    /// The progress, painted at most a few times a second, and whether the user has asked the run to stop.
    BatchWatch watch();
    /// For a run of several steps, which tells its progress itself: the whole run on the first bar, with its text,
    /// and the step that works on the second. Both stand from the start, so that the window keeps its size.
    StepBars bars();
    /// Closes the window and tells the user what the run did: what the stored documents were told, such as a posting's
    /// warning, in order; then `done`, how many documents were saved, left unchanged and not reached, and every
    /// refused one with its key and reason.
    void finish(const BatchSummary& summary, const QString& title, const QString& done = {});
    /// Keeps the window painted with what it shows, such as a run's closing texts, for the user to read them.
    void pause(std::chrono::milliseconds time) { m_progress.Pauza(time); }
    /// Closes the window alone, for a run that tells its end itself.
    void close() { m_progress.Chyba(); }

private:
    Aplikace& m_app;
    BatchItems m_items;
    frmteplo m_progress;
};

/// The window of a run that asks its own questions before it begins on its documents, such as an import that lets
/// the user choose its files: the window comes with the first document, and stays for the length of the scope.
class LaterBatchWindow {
public:
    /// `action`: what the window names as being done, from its start; `bar`: what its bar shows, "%p" standing for
    /// the percentage.
    LaterBatchWindow(Aplikace& oApp, QString caption, QString action = {}, QString bar = {})
        : m_app(oApp), m_caption(std::move(caption)), m_action(std::move(action)), m_bar(std::move(bar))
    {}

    BatchWatch watch();

private:
    BatchWindow& shown();

    Aplikace& m_app;
    QString m_caption;
    QString m_action;
    QString m_bar;
    std::optional<BatchWindow> m_window;
};

/// What finish() tells, for a run whose window has closed.
void tellBatchEnd(Aplikace& oApp, const BatchSummary& summary, const QString& title, const QString& done = {},
                  BatchItems items = BatchItems::Documents);

/// The words of a run's end: `done`, the counts of the summary, and every refused document on a line of its own.
QString batchReport(const BatchSummary& summary, const QString& done = {}, BatchItems items = BatchItems::Documents);

} // namespace kolt

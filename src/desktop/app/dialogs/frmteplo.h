#pragma once

#include "base/progress.h"

#include <QElapsedTimer>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

class QDialog;
class QLabel;
class QProgressBar;

namespace kolt {

class Aplikace;

/// The progress window of a long run, shown for the length of a scope. It keeps painting, and takes no input unless
/// it offers to stop the run.
class frmteplo {
public:
    frmteplo(Aplikace& oApp, const QString& caption);
    ~frmteplo();

    /// Offers the button "Přerušit" (and Esc), which asks the run to stop between its steps.
    void offerStop();
    /// The user has asked the run to stop; it lets the window take his click, at most a few times a second.
    bool stopAsked();

    /// Names what is being done.
    void ZapisAkci(const QString& text);
    /// Draws the bar.
    void KresliTeplo(qint64 done, qint64 total);
    /// What the bar shows in place of its bare percentage, with "%p" for it: "Import. %p%".
    void nameBar(const QString& format);
    /// The bar, for code that knows no windows.
    Progress progress();
    /// Draws a second bar beneath the first, with a text of its own, for a run of several steps: the first bar is then
    /// the whole run, the second the step that works. It is shown from its first call on.
    void KresliTeplo2(const QString& text, int percent);
    /// Shows the second bar at once, empty, for a window that has two bars from its start.
    void showSecondBar();

    /// Keeps the window painted for a while, taking no input but its button.
    void Pauza(std::chrono::milliseconds time);

    /// Notes a problem; the run goes on.
    void ZapisTextChyby(const QString& text) { m_problems << text; }
    /// Counts the problems that noted lines tell beyond one each, as a line that counts the records left out does.
    void countFaultsTold(int more) { m_toldTogether += more; }
    /// The number of problems noted.
    int nPocChyb() const { return static_cast<int>(m_problems.size()) + m_toldTogether; }
    /// Closes the window and shows the list of problems, if there are any. Call it after the run's transaction.
    void Chyba();

    /// Called with the window each time a run asks whether it should stop, before each of its documents; a story
    /// presses "Přerušit" through it, where the window offers it, or pictures the window at the moment it chooses.
    static inline std::function<void(QDialog& window)> whenStopChecked;
    /// Called with each text that a window shows on one of its bars, so that a story can tell what a run said.
    static inline std::function<void(const QString& text)> whenTold;
    /// Called with the text and the percentage of a bar each time it is drawn.
    static inline std::function<void(const QString& text, int percent)> whenDrawn;

private:
    void paint();

    Aplikace& m_app;
    std::unique_ptr<QDialog> m_window;
    QLabel* m_action;
    QProgressBar* m_bar;
    bool m_barNamed = false;
    QLabel* m_stepAction = nullptr;
    QProgressBar* m_stepBar = nullptr;
    QElapsedTimer m_sincePaint;
    QStringList m_problems;
    int m_toldTogether = 0;
    bool m_stopOffered = false;
    bool m_stopAsked = false;
};

} // namespace kolt

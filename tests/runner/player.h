#pragma once

#include "runner/verbs.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QWidget;

namespace kolt {

/// Plays a story against the real windows. A step that opens a dialog does not return until the dialog closes, so the
/// steps are started from the event loop, each as soon as the program waits for the user.
class Player : public QObject {
public:
    explicit Player(const QString& path);

    /// Returns when the story has passed. Otherwise it reports and ends the process.
    void play();

private:
    void schedule();
    void turn();
    bool waitsForUser() const;
    void perform(Step step);
    void measure(const Step& step);
    void openBenchCompany(const Step& step);
    /// Prints the figure of the step being measured, once what it showed is painted.
    void measured();
    void finish();
    [[noreturn]] void stop(int code, const QString& text);

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    Verbs m_verbs;
    World m_world;
    QString m_place;
    /// For each step that has not returned yet, the dialogs that were open when it began.
    std::vector<QList<QPointer<QWidget>>> m_running;
    /// The name of the figure being measured, and since when.
    std::optional<std::pair<QString, QElapsedTimer>> m_measuring;
    /// While a measured step's painting is let through, no other step begins.
    bool m_settling = false;
    /// The resident memory when the story began, having opened nothing, in kB.
    qint64 m_memoryAtStart = 0;
    /// By workstation, what its figures are named after: "small" makes "list_open_ms" "list_open_ms_small".
    std::map<int, QString> m_figuresOf;
};

} // namespace kolt

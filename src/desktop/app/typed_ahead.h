#pragma once

#include <QObject>

#include <memory>
#include <vector>

class QKeyEvent;
class QWidget;

namespace kolt {

/// Keeps the keys that a fast typist sends while a modal window is being opened, which the window that they were
/// typed into would otherwise lose to the modality, and gives them to the new window once it is shown, in order.
/// From its making until `giveTo`, the other input to the program's windows (a click, a wheel) is dropped, as the
/// modal window would drop it.
class TypedAhead : public QObject {
public:
    TypedAhead();
    ~TypedAhead() override;

    /// Takes what the window system has queued so far, without running timers.
    void collect();
    /// Sends the kept keys to the focus of the shown window; those after a key that closed it go where the focus is
    /// then.
    void giveTo(QWidget& window);

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;

    bool m_collecting = true;
    std::vector<std::unique_ptr<QKeyEvent>> m_keys;
};

} // namespace kolt

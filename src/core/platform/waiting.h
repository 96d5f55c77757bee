#pragma once

#include <QEventLoop>

#include <functional>

namespace kolt {

/// Calls `start` and waits for the signal. Windows keep painting meanwhile, but take no keys or clicks.
template <class Sender, class Signal>
void waitForSignal(const Sender& sender, Signal signal, const std::function<void()>& start)
{
    QEventLoop loop;
    // Queued, so that a signal which comes before the loop runs still ends it.
    QObject::connect(&sender, signal, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kolt

/*
 * While collecting, an application-wide event filter sees input before its receiver does; it
 * queues clones of the keys and swallows the rest. `collect` pumps the event loop so that waiting
 * input reaches the filter, and `giveTo` ends the filtering and replays the clones.
 */
#include "app/typed_ahead.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace kolt {

namespace {

bool isInput(const QEvent* event)
{
    return dynamic_cast<const QInputEvent*>(event) != nullptr;
}

} // namespace

TypedAhead::TypedAhead()
{
    QCoreApplication::instance()->installEventFilter(this);
}

TypedAhead::~TypedAhead()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void TypedAhead::collect()
{
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

void TypedAhead::giveTo(QWidget& window)
{
    // Collecting must end first: replayed keys pass through application filters again and would be
    // queued into the very list being walked.
    m_collecting = false;
    QCoreApplication::instance()->removeEventFilter(this);
    for (std::unique_ptr<QKeyEvent>& key : m_keys) {
        // Asked anew for each key, since the one before may have closed the window. A posted event
        // belongs to Qt, hence the release.
        if (window.isVisible() && window.windowHandle())
            QCoreApplication::sendEvent(window.windowHandle(), key.get());
        else if (QWindow* focused = QGuiApplication::focusWindow())
            QCoreApplication::postEvent(focused, key.release());
    }
    m_keys.clear();
}

bool TypedAhead::eventFilter(QObject* receiver, QEvent* event)
{
    if (!m_collecting)
        return false;
    // The key belongs to the window that is coming, not to a shortcut of the one that it was typed into.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (!receiver->isWindowType() || !isInput(event))
        return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        m_keys.emplace_back(static_cast<QKeyEvent*>(event->clone()));
    return true;
}

} // namespace kolt

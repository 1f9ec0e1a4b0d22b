#include "common/held_press.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>

#include <utility>

namespace {

// The controls that repeat while held; by class name, so this layer needs no
// widgets.
bool RepeatsWhileHeld(const QObject *receiver)
{
    return receiver->inherits("QAbstractSlider") || receiver->inherits("QAbstractSpinBox")
        || (receiver->inherits("QAbstractButton") && receiver->property("autoRepeat").toBool());
}

// Watches every press and release of the application for the repeating
// control whose button is held.
class HeldPressWatcher : public QObject
{
public:
    using QObject::QObject;

    // The held control and its button; no control from then on.
    QPointer<QObject> takeHeld(Qt::MouseButton &button)
    {
        button = m_button;
        return std::exchange(m_held, nullptr);
    }

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Seen before the control steps on the press itself.
            if (RepeatsWhileHeld(receiver)) {
                m_held = receiver;
                m_button = static_cast<QMouseEvent *>(event)->button();
            }
            break;
        case QEvent::MouseButtonRelease:
            if (receiver == m_held)
                m_held = nullptr;
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QObject> m_held;
    Qt::MouseButton m_button = Qt::NoButton;
};

QPointer<HeldPressWatcher> g_watcher;

void WatchHeldPresses()
{
    g_watcher = new HeldPressWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(g_watcher);
}

} // namespace

// Every program and test runner watches from the moment its application
// object exists.
Q_COREAPP_STARTUP_FUNCTION(WatchHeldPresses)

void EndHeldRepeatingPress()
{
    if (!g_watcher)
        return;
    Qt::MouseButton button = Qt::NoButton;
    const QPointer<QObject> held = g_watcher->takeHeld(button);
    if (!held)
        return;
    const QPointF outside(-1.0, -1.0);
    QMouseEvent release(QEvent::MouseButtonRelease, outside, outside, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(held, &release);
}

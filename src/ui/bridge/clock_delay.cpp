/*
 * Feeds one m_timer either straight from start() or from start() called by a frameSwapped
 * connection. Both entry points first drop whatever is pending, timer and frame alike, so one wait
 * replaces another. Since running() is derived from the timer and the frame flag, start() compares
 * it before and after to decide on runningChanged.
 */
#include "ui/bridge/clock_delay.h"

#include "state/clock_provider.h"
#include "ui/bridge/module_runtime.h"

#include <QQmlInfo>

namespace mh {

ClockDelay::ClockDelay(QObject* parent)
    : QObject(parent) {}

ClockDelay::~ClockDelay() {
    m_timer.cancel();
    disconnect(m_frame);
}

void ClockDelay::setInterval(int interval) {
    if (interval == m_interval)
        return;
    m_interval = interval;
    emit intervalChanged();
}

void ClockDelay::start() {
    const bool wasRunning = running();
    m_timer.cancel();
    disconnect(m_frame);
    m_waitingForFrame = false;
    try {
        const auto clock = ModuleRuntime::of(this).container().read(clockProvider);
        m_timer = clock->singleShot(m_interval, this, [this] {
            emit runningChanged();
            emit triggered();
        });
    } catch (const std::exception& error) {
        qmlWarning(this) << error.what();
    }
    if (running() != wasRunning)
        emit runningChanged();
}

void ClockDelay::startAfterFrame(QQuickWindow* window) {
    stop();
    if (!window)
        return;
    // Frames are swapped on the render thread; the delay starts on this one.
    m_frame = connect(
        window, &QQuickWindow::frameSwapped, this,
        [this] {
            // A call already queued when stop() ran still arrives after the disconnect; the
            // cleared flag drops it.
            if (!m_waitingForFrame)
                return;
            disconnect(m_frame);
            // The frame flag is still set here, so start() counts the delay as already running and
            // a successful hand-over emits no runningChanged.
            start();
        },
        Qt::QueuedConnection);
    setWaitingForFrame(true);
    // Asks for a frame, since a still scene may swap none and the delay would then not begin.
    window->update();
}

void ClockDelay::stop() {
    const bool wasRunning = running();
    m_timer.cancel();
    disconnect(m_frame);
    m_waitingForFrame = false;
    if (wasRunning)
        emit runningChanged();
}

void ClockDelay::setWaitingForFrame(bool waiting) {
    if (waiting == m_waitingForFrame)
        return;
    m_waitingForFrame = waiting;
    emit runningChanged();
}

} // namespace mh

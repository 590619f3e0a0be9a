/*
 * Arms one-shot callbacks on either Qt timers or a hand-moved time line, and builds a coroutine
 * sleep on top of them. Each armed timer shares a State with its handles: active drops to false on
 * firing, cancelling or loss of the context, and disarm removes the underlying timer.
 */
#include "foundation/clock.h"

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <coroutine>

namespace mh {

// Not in an anonymous namespace: the coroutine frame that holds it is not internal.
namespace clock_detail {

struct SleepAwaiter {
    Clock& clock;
    qint64 ms;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) {
        // The clock is its own context, so destroying it drops the callback. Even a sleep of 0 ms
        // suspends and resumes through a timer.
        clock.singleShot(ms, &clock, [waiting] { waiting.resume(); });
    }
    void await_resume() const noexcept {}
};

} // namespace clock_detail

void ClockTimer::cancel() {
    if (!isActive())
        return;
    m_state->active = false;
    if (m_state->disarm)
        m_state->disarm();
}

QCoro::Task<> Clock::sleep(qint64 ms) {
    co_await clock_detail::SleepAwaiter{*this, ms};
}

RealClock::RealClock(QObject* parent)
    : Clock(parent) {
    m_elapsed.start();
}

ClockTimer RealClock::singleShot(qint64 ms, QObject* context, std::function<void()> callback) {
    Q_ASSERT(context);
    auto state = std::make_shared<ClockTimer::State>();
    // A child of its context, so that it dies with it.
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, timer, [state, timer, callback = std::move(callback)] {
        // Cleared first, so that cancel() called from within the callback does nothing.
        state->active = false;
        // Scheduled before the callback, which may destroy the context and this timer with it.
        timer->deleteLater();
        callback();
    });
    connect(timer, &QObject::destroyed, [state] { state->active = false; });
    state->disarm = [guard = QPointer<QTimer>(timer)] {
        if (guard) {
            guard->stop();
            guard->deleteLater();
        }
    };
    timer->start(std::chrono::milliseconds(qMax<qint64>(ms, 0)));
    return ClockTimer(state);
}

ClockTimer VirtualClock::singleShot(qint64 ms, QObject* context, std::function<void()> callback) {
    Q_ASSERT(context);
    // The arming number keeps equal deadlines apart: at time 100, two 50 ms timers get {150, 0}
    // and {150, 1}.
    const Key key{m_now + qMax<qint64>(ms, 0), m_armed++};
    auto state = std::make_shared<ClockTimer::State>();
    state->disarm = [self = QPointer<VirtualClock>(this), key] {
        if (self)
            self->remove(key);
    };
    auto gone = connect(context, &QObject::destroyed, this, [this, key, state] {
        state->active = false;
        remove(key);
    });
    m_timers.emplace(key, Armed{std::move(callback), state, gone});
    return ClockTimer(state);
}

void VirtualClock::advance(qint64 ms) {
    const qint64 target = m_now + qMax<qint64>(ms, 0);
    while (!m_timers.empty() && m_timers.begin()->first.first <= target) {
        // Taken out of the map before its callback runs, so the callback can arm or cancel timers
        // freely. From 0, advance(100) with a timer at 30 that arms another for 50 ms fires at 30
        // and 80, then ends at 100.
        auto due = m_timers.extract(m_timers.begin());
        disconnect(due.mapped().contextGone);
        m_now = due.key().first;
        due.mapped().state->active = false;
        due.mapped().callback();
    }
    m_now = target;
}

void VirtualClock::remove(const Key& key) {
    const auto it = m_timers.find(key);
    if (it == m_timers.end())
        return;
    disconnect(it->second.contextGone);
    m_timers.erase(it);
}

} // namespace mh

#pragma once

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <map>
#include <memory>

namespace mh {

// A one-shot timer armed on a Clock. Copies share the timer. Dropping the handle does not cancel
// it; destroying the timer's context does.
class ClockTimer {
public:
    // What a clock keeps of an armed timer.
    struct State {
        bool active = true;
        std::function<void()> disarm; // stops the clock's underlying timer
    };

    ClockTimer() = default;
    explicit ClockTimer(std::shared_ptr<State> state)
        : m_state(std::move(state)) {}

    // The callback will not run. Harmless on a timer that fired or was cancelled.
    void cancel();
    bool isActive() const { return m_state && m_state->active; }

private:
    std::shared_ptr<State> m_state;
};

// The one source of time for every timed behaviour, so that tests can move time themselves.
class Clock : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Milliseconds on a monotonic scale; only differences mean anything.
    virtual qint64 now() const = 0;

    // Calls callback once, ms from now, unless the timer is cancelled or context is destroyed
    // first. context must not be null.
    virtual ClockTimer singleShot(qint64 ms, QObject* context, std::function<void()> callback) = 0;

    // Resumes ms from now. A sleep on a clock that is destroyed first never resumes.
    QCoro::Task<> sleep(qint64 ms);
};

// Time as it passes, on precise Qt timers.
class RealClock final : public Clock {
    Q_OBJECT
public:
    explicit RealClock(QObject* parent = nullptr);

    qint64 now() const override { return m_elapsed.elapsed(); }
    ClockTimer singleShot(qint64 ms, QObject* context, std::function<void()> callback) override;

private:
    QElapsedTimer m_elapsed;
};

// Time that moves only when a test says so. It starts at 0.
class VirtualClock final : public Clock {
    Q_OBJECT
public:
    using Clock::Clock;

    qint64 now() const override { return m_now; }
    ClockTimer singleShot(qint64 ms, QObject* context, std::function<void()> callback) override;

    // Moves time forward by ms and fires every timer that falls due on the way, earliest deadline
    // first (timers of one deadline in the order they were armed), each with now() at its own
    // deadline. Timers armed by a callback fire too when they fall due within the advance.
    void advance(qint64 ms);

    // Armed timers that have neither fired nor been cancelled.
    int pendingCount() const { return int(m_timers.size()); }

private:
    using Key = std::pair<qint64, quint64>; // deadline, order of arming
    struct Armed {
        std::function<void()> callback;
        std::shared_ptr<ClockTimer::State> state;
        QMetaObject::Connection contextGone;
    };

    void remove(const Key& key);

    std::map<Key, Armed> m_timers;
    qint64 m_now = 0;
    quint64 m_armed = 0;
};

} // namespace mh

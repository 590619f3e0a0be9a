#include "media/countdown_timer.h"

#include <algorithm>

namespace mh {

CountdownTimer::CountdownTimer(std::shared_ptr<Clock> clock, qint64 presetMs, QObject* parent)
    : QObject(parent)
    , m_clock(std::move(clock))
    , m_presetMs(std::max<qint64>(presetMs, 0))
    , m_remainingAtStart(m_presetMs)
    , m_seconds(secondsOf(m_presetMs)) {}

qint64 CountdownTimer::remainingMs() const {
    if (!m_running)
        return m_remainingAtStart;
    return std::max<qint64>(m_remainingAtStart - (m_clock->now() - m_startedAt), 0);
}

void CountdownTimer::start() {
    if (m_running || m_ended)
        return;
    m_startedAt = m_clock->now();
    setRunning(true);
    arm();
}

void CountdownTimer::stop() {
    if (!m_running)
        return;
    catchUp(); // what a tick would have published up to now
    if (!m_running)
        return; // it ended on the way
    m_timer.cancel();
    m_remainingAtStart = remainingMs();
    setRunning(false);
}

void CountdownTimer::reset() {
    m_timer.cancel();
    m_remainingAtStart = m_presetMs;
    m_ended = false;
    setRunning(false);
    if (m_seconds != secondsOf(m_presetMs)) {
        m_seconds = secondsOf(m_presetMs);
        emit remainingSecondsChanged(m_seconds);
    }
}

void CountdownTimer::catchUp() {
    const qint64 runFor = m_clock->now() - m_startedAt;
    const qint64 remaining = std::max<qint64>(m_remainingAtStart - runFor, 0);
    // A tick counts down 1 ms at a time, so it shows every second on the way, and it ends on a
    // tick: never before the first one.
    const int target = secondsOf(remaining);
    while (m_seconds > target) {
        --m_seconds;
        emit remainingSecondsChanged(m_seconds);
        if (!m_running)
            return; // a listener stopped or reset it
    }
    if (remaining == 0 && runFor >= 1) {
        m_timer.cancel();
        m_remainingAtStart = 0;
        m_ended = true;
        setRunning(false);
        emit finished();
    }
}

void CountdownTimer::arm() {
    const qint64 remaining = remainingMs();
    // The next whole second shows 1 ms after the remaining time falls below the current one.
    const qint64 untilChange =
        m_seconds > 0 ? remaining - (qint64(m_seconds) * 1000 - 1) : remaining;
    const qint64 wait = std::max<qint64>(std::min(untilChange, remaining), 1);
    m_timer = m_clock->singleShot(wait, this, [this] {
        ++m_wakeUps;
        catchUp();
        if (m_running)
            arm();
    });
}

void CountdownTimer::setRunning(bool running) {
    if (m_running == running)
        return;
    m_running = running;
    emit runningChanged(running);
}

} // namespace mh

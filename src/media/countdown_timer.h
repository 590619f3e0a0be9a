#pragma once

#include "foundation/clock.h"

#include <QObject>

#include <memory>

namespace mh {

// A count-down of a preset number of milliseconds on the injectable clock. It publishes what a
// 1 ms tick would: the remaining whole seconds (remaining ms / 1000, rounded down) on every
// change, and its end once, when the remaining time reaches 0 (after at least 1 ms of running,
// also for a preset of 0); it then stops itself. Instead of ticking it arms one single-shot timer
// for the next change of the whole seconds; a late timer publishes every value it missed, in
// order.
class CountdownTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int remainingSeconds READ remainingSeconds NOTIFY remainingSecondsChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
public:
    CountdownTimer(std::shared_ptr<Clock> clock, qint64 presetMs, QObject* parent = nullptr);

    // Runs on from where it stopped; nothing after the end until reset().
    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    // Stops and goes back to the full preset.
    Q_INVOKABLE void reset();

    qint64 presetMs() const { return m_presetMs; }
    qint64 remainingMs() const;
    // The last published value; the preset's seconds at first.
    int remainingSeconds() const { return m_seconds; }
    bool isRunning() const { return m_running; }
    bool hasEnded() const { return m_ended; }
    // How often the clock woke the timer: what it costs while it runs.
    int wakeUps() const { return m_wakeUps; }

signals:
    void remainingSecondsChanged(int seconds);
    void finished();
    void runningChanged(bool running);

private:
    static int secondsOf(qint64 ms) { return int(ms / 1000); }
    // Publishes every change due by now, ends when the time is up, and arms the next wake-up.
    void catchUp();
    void arm();
    void setRunning(bool running);

    std::shared_ptr<Clock> m_clock;
    qint64 m_presetMs;
    qint64 m_remainingAtStart; // remaining ms when the current run started
    qint64 m_startedAt = 0;    // clock time of that start
    ClockTimer m_timer;
    int m_seconds;
    int m_wakeUps = 0;
    bool m_running = false;
    bool m_ended = false;
};

} // namespace mh

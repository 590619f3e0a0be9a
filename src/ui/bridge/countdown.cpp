/*
 * Wraps a CountdownTimer that exists only once the element is complete and the clock could be
 * read. Until then the remaining time comes from the preset, and start() and stop() do nothing.
 * The timer's signals are passed on as changed() and finished().
 */
#include "ui/bridge/countdown.h"

#include "foundation/string_extensions.h"
#include "state/clock_provider.h"
#include "ui/bridge/module_runtime.h"

#include <QQmlInfo>

namespace mh {

Countdown::Countdown(QObject* parent)
    : QObject(parent) {}

Countdown::~Countdown() = default;

void Countdown::setPresetMs(int presetMs) {
    if (presetMs == m_presetMs)
        return;
    m_presetMs = presetMs;
    emit presetChanged();
    // Before completion the preset is only stored, and componentComplete() builds the timer from
    // it.
    if (m_complete)
        rebuild();
}

int Countdown::remainingSeconds() const {
    // Whole seconds, rounded down: a preset of 5999 shows 5.
    return m_timer ? m_timer->remainingSeconds() : m_presetMs / 1000;
}

QString Countdown::remainingText() const {
    return toMinutesFormat(remainingSeconds());
}

void Countdown::start() {
    if (m_timer)
        m_timer->start();
}

void Countdown::stop() {
    if (m_timer)
        m_timer->stop();
}

void Countdown::componentComplete() {
    m_complete = true;
    rebuild();
}

void Countdown::rebuild() {
    // Drops a count-down under way; rebuild() does not call start() on the new one.
    m_timer.reset();
    try {
        const auto clock = ModuleRuntime::of(this).container().read(clockProvider);
        m_timer = std::make_unique<CountdownTimer>(clock, m_presetMs);
        connect(m_timer.get(), &CountdownTimer::remainingSecondsChanged, this, &Countdown::changed);
        connect(m_timer.get(), &CountdownTimer::runningChanged, this, &Countdown::changed);
        connect(m_timer.get(), &CountdownTimer::finished, this, &Countdown::finished);
    } catch (const std::exception& error) {
        qmlWarning(this) << error.what();
    }
    emit changed();
}

} // namespace mh

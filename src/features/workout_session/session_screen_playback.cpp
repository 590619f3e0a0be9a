/*
 * Runs a screen's sound and countdown together, either of which may be absent; the timer's signals
 * are passed on as this object's own.
 */
#include "features/workout_session/session_screen_playback.h"

namespace mh {

SessionScreenPlayback::SessionScreenPlayback(Parts parts, QObject* parent)
    : QObject(parent)
    , m_sound(std::move(parts.sound))
    , m_audio(std::move(parts.audio)) {
    if (parts.countdownMs) {
        m_timer = std::make_unique<CountdownTimer>(parts.clock, *parts.countdownMs);
        connect(m_timer.get(), &CountdownTimer::remainingSecondsChanged, this,
                &SessionScreenPlayback::remainingSecondsChanged);
        connect(m_timer.get(), &CountdownTimer::runningChanged, this,
                &SessionScreenPlayback::runningChanged);
        connect(m_timer.get(), &CountdownTimer::finished, this, &SessionScreenPlayback::finished);
    }
}

SessionScreenPlayback::~SessionScreenPlayback() {
    // Cut off first, so that nothing the timer emits while it is being destroyed reaches this
    // object.
    if (m_timer)
        m_timer->disconnect(this);
    if (m_audio)
        m_audio->stop();
}

void SessionScreenPlayback::start() {
    if (m_audio && !m_sound.isEmpty()) {
        // Emptying the playlist first keeps a repeated start from queuing the sound twice.
        m_audio->clear();
        m_audio->append(m_sound);
        m_audio->play();
    }
    if (m_timer)
        m_timer->start();
}

void SessionScreenPlayback::appPaused() {
    // Only the sound stops here; the countdown is not touched.
    if (m_audio)
        m_audio->stop();
}

} // namespace mh

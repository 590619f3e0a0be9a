/*
 * Stands in for a video player whose loading and progress the test drives by hand. initialise()
 * hands out a task that waits on m_ready, which markInitialised() finishes and markFailed() or the
 * destructor fails. The playback commands are logged and update plain fields.
 */
#include "fake_video_player.h"

#include "foundation/general_exception.h"

namespace mh {

FakeVideoPlayer::FakeVideoPlayer(const QUrl& source, QObject* parent)
    : VideoPlayer(parent)
    , m_source(source) {}

FakeVideoPlayer::~FakeVideoPlayer() {
    // Fails the completion so that code still waiting in initialise() gets an exception when the
    // player goes away.
    m_ready.fail(std::make_exception_ptr(GeneralException(QStringLiteral("Video released"))));
}

void FakeVideoPlayer::markInitialised(qint64 duration) {
    // The flag and duration are set before the signal and the completion, so listeners and waiters
    // already see them.
    m_initialised = true;
    m_duration = duration;
    emit changed();
    m_ready.finish();
}

void FakeVideoPlayer::markFailed(const QString& message) {
    m_ready.fail(std::make_exception_ptr(GeneralException(message)));
}

void FakeVideoPlayer::setPosition(qint64 position) {
    m_position = position;
    emit changed();
}

QCoro::Task<> FakeVideoPlayer::initialise() {
    m_calls << QStringLiteral("initialise");
    return m_ready.wait();
}

void FakeVideoPlayer::play() {
    m_calls << QStringLiteral("play");
    m_playing = true;
    emit changed();
}

void FakeVideoPlayer::pause() {
    m_calls << QStringLiteral("pause");
    m_playing = false;
    emit changed();
}

void FakeVideoPlayer::seek(qint64 ms) {
    m_calls << QStringLiteral("seek %1").arg(ms);
    // Shares setPosition(), so a seek also emits changed().
    setPosition(ms);
}

void FakeVideoPlayer::setLooping(bool looping) {
    m_calls << (looping ? QStringLiteral("looping on") : QStringLiteral("looping off"));
    m_looping = looping;
}

void FakeVideoPlayer::setVolume(double volume) {
    m_calls << QStringLiteral("volume %1").arg(volume);
    m_volume = volume;
}

void FakeVideoPlayer::attachVideoSink(QVideoSink* sink) {
    m_calls << QStringLiteral("attach");
    m_sinks.append(sink);
}

void FakeVideoPlayer::detachVideoSink(QVideoSink* sink) {
    m_calls << QStringLiteral("detach");
    // Removes every entry for this sink, even if it was attached more than once.
    m_sinks.removeAll(sink);
}

} // namespace mh

/*
 * Plays a video whose decoding runs on another thread. Calls go out as queued lambdas that the
 * core runs in the order they were posted, and its signals come back through the event loop to
 * update the state the getters return. So isPlaying() does not change inside play(), only once the
 * core has reported it. The first initialise() starts the loading, and its outcome settles one
 * completion that all callers wait on.
 */
#include "media/qt_video_player.h"

#include "foundation/general_exception.h"
#include "media/qt_player_core.h"

#include <QVideoSink>

namespace mh {

QtVideoPlayer::QtVideoPlayer(const QUrl& source, QObject* parent)
    : VideoPlayer(parent)
    , m_source(source)
    , m_core(QtPlayerCore::startOnThread(QStringLiteral("video player"))) {
    connect(m_core, &QtPlayerCore::statusChanged, this, &QtVideoPlayer::statusChanged);
    connect(m_core, &QtPlayerCore::failed, this, &QtVideoPlayer::fail);
    connect(m_core, &QtPlayerCore::durationChanged, this, [this](qint64 duration) {
        m_duration = duration;
        emit changed();
    });
    connect(m_core, &QtPlayerCore::positionChanged, this, [this](qint64 position) {
        m_position = position;
        emit changed();
    });
    connect(m_core, &QtPlayerCore::playingChanged, this, [this](bool playing) {
        m_playing = playing;
        emit changed();
    });
    connect(m_core, &QtPlayerCore::frameChanged, this, &QtVideoPlayer::forwardFrame);
}

QtVideoPlayer::~QtVideoPlayer() {
    QtPlayerCore::release(m_core);
    m_ready.fail(std::make_exception_ptr(GeneralException(QStringLiteral("Video released"))));
}

std::shared_ptr<VideoPlayer> QtVideoPlayer::create(const QUrl& source) {
    // The pause is posted before the destructor can post the release, so the core handles it
    // first.
    return std::shared_ptr<VideoPlayer>(new QtVideoPlayer(source), [](VideoPlayer* player) {
        player->pause();
        player->deleteLater();
    });
}

template <typename Call> void QtVideoPlayer::post(Call call) {
    // Captures the core and not this: a call may still be queued when this object is gone, and
    // release() queues the core's end behind it.
    QMetaObject::invokeMethod(
        m_core, [core = m_core, call = std::move(call)] { call(*core); }, Qt::QueuedConnection);
}

QCoro::Task<> QtVideoPlayer::initialise() {
    // The flag is not reset, so a later call, even after a failure, loads nothing and waits on the
    // same completion.
    if (!m_loading) {
        m_loading = true;
        post([source = m_source](QtPlayerCore& core) { core.load(source); });
    }
    return m_ready.wait();
}

void QtVideoPlayer::play() {
    post([](QtPlayerCore& core) { core.play(); });
}

void QtVideoPlayer::pause() {
    post([](QtPlayerCore& core) { core.pause(); });
}

void QtVideoPlayer::seek(qint64 ms) {
    post([ms](QtPlayerCore& core) { core.seek(ms); });
}

void QtVideoPlayer::setLooping(bool looping) {
    post([looping](QtPlayerCore& core) { core.setLooping(looping); });
}

void QtVideoPlayer::setVolume(double volume) {
    post([volume = float(volume)](QtPlayerCore& core) { core.setVolume(volume); });
}

void QtVideoPlayer::attachVideoSink(QVideoSink* sink) {
    if (!sink || m_sinks.contains(sink))
        return;
    m_sinks.append(sink);
    sink->setVideoFrame(m_frame); // a paused player still shows its frame
}

void QtVideoPlayer::detachVideoSink(QVideoSink* sink) {
    m_sinks.removeAll(sink);
}

void QtVideoPlayer::statusChanged(QMediaPlayer::MediaStatus status) {
    // Whichever of these states arrives first completes the loading; a BufferedMedia after
    // LoadedMedia stops at m_initialised.
    const bool loaded = status == QMediaPlayer::LoadedMedia ||
                        status == QMediaPlayer::BufferingMedia ||
                        status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::EndOfMedia;
    // After an error the 6.4 backend still reports the media as loaded.
    if (!loaded || m_initialised || m_failed)
        return;
    // Set before the waiters resume, so that code after their co_await finds initialised() true.
    m_initialised = true;
    emit changed();
    m_ready.finish();
}

void QtVideoPlayer::fail(const QString& message) {
    m_failed = true;
    emit changed();
    const QString text = message.isEmpty() ? QStringLiteral("The video cannot be played") : message;
    m_ready.fail(std::make_exception_ptr(GeneralException(text)));
}

void QtVideoPlayer::forwardFrame(const QVideoFrame& frame) {
    m_frame = frame;
    // A sink destroyed without being detached leaves a null QPointer, which the loop below would
    // dereference.
    m_sinks.removeAll(nullptr);
    for (const auto& sink : std::as_const(m_sinks))
        sink->setVideoFrame(frame);
}

} // namespace mh

#include "media/qt_player_core.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QVideoSink>

namespace mh {

namespace {

// Long enough for the sound server to play out what the sink had sent (its buffer holds two
// seconds at most) and answer.
constexpr int kReleaseGraceMs = 3000;

// Whether the application has ended; a core deleted after that would reach into Qt Multimedia
// as it is torn down. The mutex makes the end wait for a deletion under way.
struct ReleaseGate {
    QMutex mutex;
    bool ended = false;
};

ReleaseGate& releaseGate() {
    static ReleaseGate* const gate = [] {
        qAddPostRoutine([] {
            const QMutexLocker lock(&releaseGate().mutex);
            releaseGate().ended = true;
        });
        return new ReleaseGate; // outlives the threads that may still use it
    }();
    return *gate;
}

} // namespace

QtPlayerCore::QtPlayerCore() = default;

void QtPlayerCore::release(QtPlayerCore* core) {
    releaseGate(); // its end routine is registered from the application's thread
    QMetaObject::invokeMethod(
        core,
        [core] {
            QThread* thread = core->thread();
            core->m_looping = false; // an end now rests
            if (core->m_player) {
                core->m_audio->setMuted(true);
                if (core->m_player->playbackState() == QMediaPlayer::PlayingState)
                    core->m_player->pause();
            }
            QTimer::singleShot(core->m_player ? kReleaseGraceMs : 0, core, [core, thread] {
                {
                    ReleaseGate& gate = releaseGate();
                    const QMutexLocker lock(&gate.mutex);
                    if (gate.ended)
                        return;
                    delete core;
                }
                thread->quit();
            });
        },
        Qt::QueuedConnection);
}

QtPlayerCore::~QtPlayerCore() {
    // The player goes before the outputs it renders into.
    m_player.reset();
}

QMediaPlayer& QtPlayerCore::player() {
    if (m_player)
        return *m_player;
    m_audio = std::make_unique<QAudioOutput>();
    m_frames = std::make_unique<QVideoSink>();
    m_player = std::make_unique<QMediaPlayer>();
    // Qt 6.4's FFmpeg backend crashes writing sound to a missing device (a headless desktop,
    // CI): without one, the media plays silent.
    if (!QMediaDevices::defaultAudioOutput().isNull())
        m_player->setAudioOutput(m_audio.get());
    m_player->setVideoSink(m_frames.get());
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, &QtPlayerCore::reportStatus);
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) { emit failed(message); });
    connect(m_player.get(), &QMediaPlayer::durationChanged, this, &QtPlayerCore::durationChanged);
    connect(m_player.get(), &QMediaPlayer::positionChanged, this, &QtPlayerCore::positionChanged);
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, &QtPlayerCore::reportState);
    connect(m_frames.get(), &QVideoSink::videoFrameChanged, this, &QtPlayerCore::frameChanged);
    return *m_player;
}

void QtPlayerCore::reportStatus(QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::InvalidMedia) {
        emit failed(m_player->errorString());
        return;
    }
    if (status == QMediaPlayer::EndOfMedia && m_looping) {
        // Not from inside the backend's report: a restart there ends again at once. The sink
        // keeps the last frame until the first one of the next round.
        QMetaObject::invokeMethod(this, &QtPlayerCore::restartAtEnd, Qt::QueuedConnection);
        return;
    }
    emit statusChanged(status);
}

void QtPlayerCore::reportState(QMediaPlayer::PlaybackState state) {
    // The core never stops a player: a stop is the end of the clip, reported just before the
    // end itself, and a looping clip goes on.
    if (state == QMediaPlayer::StoppedState && m_looping)
        return;
    emit playingChanged(state == QMediaPlayer::PlayingState);
}

void QtPlayerCore::restartAtEnd() {
    // Right after a restart the backend may still report the old end; that end restarts again.
    if (!m_looping || m_player->mediaStatus() != QMediaPlayer::EndOfMedia)
        return;
    m_player->setPosition(0);
    m_player->play();
}

void QtPlayerCore::load(const QUrl& source) {
    player().setSource(source);
}

void QtPlayerCore::play() {
    player().play();
}

void QtPlayerCore::pause() {
    player().pause();
}

void QtPlayerCore::seek(qint64 ms) {
    player().setPosition(ms);
}

void QtPlayerCore::setLooping(bool looping) {
    player();
    m_looping = looping;
}

void QtPlayerCore::setVolume(float volume) {
    player();
    m_audio->setVolume(volume);
}

} // namespace mh

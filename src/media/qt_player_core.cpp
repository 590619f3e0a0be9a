#include "media/qt_player_core.h"

#include "media/freed_memory.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QVideoSink>

#include <utility>

namespace mh {

namespace {

// Long enough for the sound server to play out what the sink had sent (PulseAudio's default
// buffer holds two seconds) and answer.
constexpr int kReleaseGraceMs = 3000;
// How long the application's end waits for the cores still in their grace to go.
constexpr int kEndWaitMs = 1000;

// The cores released and not yet deleted. The one who takes a core out deletes it: its own timer
// once the grace is over, or the application's end, which cannot wait that long. A core left
// alive at the end would still hold a stream when Qt Multimedia's sound engine is destroyed, and
// that crashes the exit.
class ReleasedCores {
public:
    static ReleasedCores& instance() {
        static ReleasedCores* const cores = [] {
            qAddPostRoutine([] { ReleasedCores::instance().deleteAll(); });
            return new ReleasedCores; // outlives the threads that may still use it
        }();
        return *cores;
    }

    void add(QtPlayerCore* core) {
        const QMutexLocker lock(&m_mutex);
        m_cores.insert(core);
    }

    // On core's thread, after its grace: deletes it unless the end took it first.
    void deleteAfterGrace(QtPlayerCore* core) {
        QThread* thread = core->thread();
        {
            // Held while deleting, so that the end waits for a deletion under way.
            const QMutexLocker lock(&m_mutex);
            if (!m_cores.remove(core))
                return;
            delete core;
        }
        // Qt's backend decodes every clip on threads made anew for it, a frame-sized block
        // lands in the allocator's pool of the thread that made it, and the pools keep what
        // their threads freed for the next players' threads, which take them over in turn. No
        // choice of the module keeps those threads, so the pages go back once a player has ended,
        // here, off the screen's thread.
        returnFreedMemory();
        thread->quit();
    }

private:
    void deleteAll() {
        if (!m_mutex.tryLock(kEndWaitMs))
            return;
        const QSet<QtPlayerCore*> cores = std::exchange(m_cores, {});
        m_mutex.unlock();
        QList<QThread*> threads;
        for (QtPlayerCore* core : cores) {
            QThread* thread = core->thread();
            threads.append(thread);
            QMetaObject::invokeMethod(
                core,
                [core, thread] {
                    delete core;
                    thread->quit();
                },
                Qt::QueuedConnection);
        }
        const QDeadlineTimer deadline(kEndWaitMs);
        for (QThread* thread : threads)
            thread->wait(deadline); // a decoder stuck on a source is left to the process's end
    }

    QMutex m_mutex;
    QSet<QtPlayerCore*> m_cores;
};

} // namespace

// A player with the outputs it renders into. The player is declared last, so it goes first.
class QtPlayerCore::Playback : public QObject {
public:
    using QObject::QObject;

    QAudioOutput audio;
    QVideoSink frames;
    QMediaPlayer player;
};

QtPlayerCore::QtPlayerCore() = default;

QtPlayerCore::~QtPlayerCore() = default;

QtPlayerCore* QtPlayerCore::startOnThread(const QString& threadName) {
    auto* thread = new QThread;
    thread->setObjectName(threadName);
    // Never waited for: a decoder stuck on a source or a silent server must not hold up the
    // screen.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    auto* core = new QtPlayerCore;
    core->moveToThread(thread);
    thread->start();
    return core;
}

void QtPlayerCore::release(QtPlayerCore* core) {
    ReleasedCores::instance().add(core);
    QMetaObject::invokeMethod(
        core,
        [core] {
            core->retirePlayback();
            // Its children now are the players still in their grace, which go with it; the last
            // one is retired no later than now.
            const bool graced = !core->children().isEmpty();
            QTimer::singleShot(graced ? kReleaseGraceMs : 0, core,
                               [core] { ReleasedCores::instance().deleteAfterGrace(core); });
        },
        Qt::QueuedConnection);
}

QMediaPlayer& QtPlayerCore::player() {
    if (m_playback)
        return m_playback->player;
    m_playback = new Playback(this);
    QMediaPlayer& player = m_playback->player;
    m_playback->audio.setVolume(m_volume);
    // Qt 6.4's FFmpeg backend crashes writing sound to a missing device (a headless desktop,
    // CI): without one, the media plays silent.
    if (!QMediaDevices::defaultAudioOutput().isNull())
        player.setAudioOutput(&m_playback->audio);
    player.setVideoSink(&m_playback->frames);
    applyLooping(player);
    connect(&player, &QMediaPlayer::mediaStatusChanged, this, &QtPlayerCore::reportStatus);
    connect(&player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) { emit failed(message); });
    connect(&player, &QMediaPlayer::durationChanged, this, &QtPlayerCore::durationChanged);
    connect(&player, &QMediaPlayer::positionChanged, this, &QtPlayerCore::positionChanged);
    connect(&player, &QMediaPlayer::playbackStateChanged, this, &QtPlayerCore::reportState);
    connect(&m_playback->frames, &QVideoSink::videoFrameChanged, this, &QtPlayerCore::frameChanged);
    return player;
}

void QtPlayerCore::retirePlayback() {
    Playback* retired = std::exchange(m_playback, nullptr);
    if (!retired)
        return;
    // Without a sound sink there is nothing to wait for: the decoder goes at once with its
    // threads, each of which holds a pool of the allocator's. Kept for the grace, they piled up
    // under pages opened and closed in a row, and the allocator made a pool for every thread
    // alive at once, which it keeps.
    if (retired->player.source().isEmpty() || !retired->player.audioOutput() ||
        !retired->player.hasAudio()) {
        delete retired;
        return;
    }
    disconnect(&retired->player, nullptr, this, nullptr);
    disconnect(&retired->frames, nullptr, this, nullptr);
    retired->audio.setMuted(true);
    if (retired->player.playbackState() == QMediaPlayer::PlayingState)
        retired->player.pause();
    QTimer::singleShot(kReleaseGraceMs, retired, [retired] { delete retired; });
}

void QtPlayerCore::reportStatus(QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::InvalidMedia) {
        emit failed(m_playback->player.errorString());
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
    if (!m_looping || !m_playback || m_playback->player.mediaStatus() != QMediaPlayer::EndOfMedia)
        return;
    m_playback->player.setPosition(0);
    m_playback->player.play();
}

void QtPlayerCore::load(const QUrl& source) {
    retirePlayback();
    if (source.isEmpty()) {
        emit statusChanged(QMediaPlayer::NoMedia);
        return;
    }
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
    m_looping = looping;
    if (m_playback)
        applyLooping(m_playback->player);
}

void QtPlayerCore::applyLooping([[maybe_unused]] QMediaPlayer& player) const {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    player.setLoops(m_looping ? QMediaPlayer::Infinite : QMediaPlayer::Once);
#endif
}

void QtPlayerCore::setVolume(float volume) {
    m_volume = volume;
    if (m_playback)
        m_playback->audio.setVolume(volume);
}

} // namespace mh

#include "media/qt_player_core.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QVideoSink>

namespace mh {

QtPlayerCore::QtPlayerCore() = default;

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
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](auto status) {
        if (status == QMediaPlayer::InvalidMedia)
            emit failed(m_player->errorString());
        else
            emit statusChanged(status);
    });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& message) { emit failed(message); });
    connect(m_player.get(), &QMediaPlayer::durationChanged, this, &QtPlayerCore::durationChanged);
    connect(m_player.get(), &QMediaPlayer::positionChanged, this, &QtPlayerCore::positionChanged);
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this,
            [this](auto state) { emit playingChanged(state == QMediaPlayer::PlayingState); });
    connect(m_frames.get(), &QVideoSink::videoFrameChanged, this, &QtPlayerCore::frameChanged);
    return *m_player;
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

void QtPlayerCore::setLoops(int loops) {
    player().setLoops(loops);
}

void QtPlayerCore::setVolume(float volume) {
    player();
    m_audio->setVolume(volume);
}

} // namespace mh

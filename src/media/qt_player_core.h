#pragma once

#include <QMediaPlayer>
#include <QObject>
#include <QUrl>
#include <QVideoFrame>

#include <memory>

class QAudioOutput;
class QVideoSink;

namespace mh {

// The Qt Multimedia side of a QtVideoPlayer, on a thread of its own: opening a clip, a network
// one above all, blocks inside the decoder, and that must never hold up the screen. Every method
// runs on the core's thread; the signals are its reports.
class QtPlayerCore : public QObject {
    Q_OBJECT
public:
    QtPlayerCore();
    ~QtPlayerCore() override;

    // A core on a thread of its own (named threadName), started. Every later call reaches it by
    // a queued invocation.
    static QtPlayerCore* startOnThread(const QString& threadName);

    // Ends core and then its thread, from the owner's thread. The core falls silent at once but
    // is deleted only a few seconds later: Qt 6.4's PulseAudio sink, when it runs dry, asks the
    // sound server to drain and gives the server its own address for the answer, which still
    // comes once the sink is deleted. A player released the moment a sound ended (a screen
    // closed on a cue's last word) crashed the process that way. Cores still waiting when the
    // application ends are deleted then.
    static void release(QtPlayerCore* core);

    void load(const QUrl& source);
    void play();
    void pause();
    void seek(qint64 ms);
    // Qt 6.4's FFmpeg backend ignores QMediaPlayer::setLoops: a looping core restarts the clip
    // itself at its end.
    void setLooping(bool looping);
    void setVolume(float volume);

signals:
    void statusChanged(QMediaPlayer::MediaStatus status);
    void failed(const QString& message);
    void durationChanged(qint64 duration);
    void positionChanged(qint64 position);
    void playingChanged(bool playing);
    void frameChanged(const QVideoFrame& frame);

private:
    // Made on first use, so on the core's thread.
    QMediaPlayer& player();
    void reportStatus(QMediaPlayer::MediaStatus status);
    void reportState(QMediaPlayer::PlaybackState state);
    // At the end of a looping clip: back to its start, playing.
    void restartAtEnd();

    std::unique_ptr<QAudioOutput> m_audio;
    std::unique_ptr<QVideoSink> m_frames;
    std::unique_ptr<QMediaPlayer> m_player;
    bool m_looping = false;
};

} // namespace mh

#pragma once

#include <QMediaPlayer>
#include <QObject>
#include <QUrl>
#include <QVideoFrame>

namespace mh {

// The Qt Multimedia side of a QtVideoPlayer or QtAudioPlaylistPlayer, on a thread of its own:
// opening a clip, a network one above all, blocks inside the decoder, and that must never hold up
// the screen. Every method runs on the core's thread; the signals are its reports.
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
    // application ends are deleted then. Once a core is deleted, its thread hands the
    // memory freed meanwhile back to the system (returnFreedMemory).
    static void release(QtPlayerCore* core);

    // Qt deletes the sink on a change of source too, so every source gets a QMediaPlayer of its
    // own and the one before is retired as a released core is. The next source then also starts
    // at once: on the same player, cues in a row had 0.6 s more silence between them. Emptying
    // the source reports NoMedia, after every report of the source before.
    void load(const QUrl& source);
    void play();
    void pause();
    void seek(qint64 ms);
    // Qt 6.4's FFmpeg backend ignores QMediaPlayer::setLoops: there a looping core restarts the
    // clip itself at its end. Qt 6.8's loops by itself, and a restart would show empty frames.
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
    class Playback;

    // Made on first use after each new source, so on the core's thread.
    QMediaPlayer& player();
    // Silences the current player and deletes it once the sound server is done with it.
    void retirePlayback();
    void reportStatus(QMediaPlayer::MediaStatus status);
    void reportState(QMediaPlayer::PlaybackState state);
    // At the end of a looping clip: back to its start, playing.
    void restartAtEnd();
    void applyLooping(QMediaPlayer& player) const;

    Playback* m_playback = nullptr; // a child, as are the retired ones still in their grace
    float m_volume = 1.0f;
    bool m_looping = false;
};

} // namespace mh

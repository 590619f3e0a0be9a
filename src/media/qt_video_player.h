#pragma once

#include "media/completion.h"
#include "media/video_player.h"

#include <QList>
#include <QMediaPlayer>
#include <QPointer>
#include <QVideoFrame>

namespace mh {

class QtPlayerCore;

// The player on Qt Multimedia. Initialised once the media is loaded. The decoding player lives
// on a thread of its own; this side, on the screen's thread, forwards the calls and keeps what
// the player last reported.
class QtVideoPlayer final : public VideoPlayer {
    Q_OBJECT
public:
    explicit QtVideoPlayer(const QUrl& source, QObject* parent = nullptr);
    ~QtVideoPlayer() override;

    // How the module makes its players: the last owner may let go inside one of the player's own
    // signals, so the player is deleted later, silenced at once.
    static std::shared_ptr<VideoPlayer> create(const QUrl& source);

    QUrl source() const override { return m_source; }
    QCoro::Task<> initialise() override;
    void play() override;
    void pause() override;
    void seek(qint64 ms) override;
    void setLooping(bool looping) override;
    void setVolume(double volume) override;

    bool initialised() const override { return m_initialised; }
    bool isPlaying() const override { return m_playing; }
    qint64 duration() const override { return m_duration; }
    qint64 position() const override { return m_position; }

    void attachVideoSink(QVideoSink* sink) override;
    void detachVideoSink(QVideoSink* sink) override;

private:
    template <typename Call> void post(Call call);
    void statusChanged(QMediaPlayer::MediaStatus status);
    void fail(const QString& message);
    void forwardFrame(const QVideoFrame& frame);

    QUrl m_source;
    QtPlayerCore* m_core;
    QList<QPointer<QVideoSink>> m_sinks;
    QVideoFrame m_frame;
    Completion<void> m_ready;
    bool m_loading = false;
    bool m_initialised = false;
    bool m_failed = false;
    bool m_playing = false;
    qint64 m_duration = 0;
    qint64 m_position = 0;
};

} // namespace mh

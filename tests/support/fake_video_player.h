#pragma once

#include "media/completion.h"
#include "media/video_player.h"

#include <QList>
#include <QStringList>

namespace mh {

// A player for tests: it records what it is asked and is made ready (or failed) by the test.
class FakeVideoPlayer final : public VideoPlayer {
    Q_OBJECT
public:
    explicit FakeVideoPlayer(const QUrl& source, QObject* parent = nullptr);
    ~FakeVideoPlayer() override;

    // Every call in order: "initialise", "play", "pause", "seek 7000", "looping on",
    // "looping off", "volume 0.5", "attach", "detach".
    QStringList calls() const { return m_calls; }
    double volume() const { return m_volume; }
    bool looping() const { return m_looping; }
    int sinkCount() const { return int(m_sinks.size()); }

    // Completes initialise() as the media would on loading.
    void markInitialised(qint64 duration);
    // Fails initialise() with message, as a broken clip would.
    void markFailed(const QString& message);
    // Playback moved on by itself.
    void setPosition(qint64 position);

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
    QUrl m_source;
    QStringList m_calls;
    QList<QVideoSink*> m_sinks;
    Completion<void> m_ready;
    double m_volume = 1.0;
    bool m_looping = false;
    bool m_initialised = false;
    bool m_playing = false;
    qint64 m_duration = 0;
    qint64 m_position = 0;
};

} // namespace mh

#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class QVideoSink;

namespace mh {

// A video on a local file or a network URL. A new player is not yet initialised: initialise()
// loads the media. Its sound mixes with the module's other audio.
class VideoPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QUrl source() const = 0;

    // Loads the media; completes once it is ready to play and throws when it cannot be loaded.
    // Calling it again waits for the same loading.
    virtual QCoro::Task<> initialise() = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(qint64 ms) = 0;
    virtual void setLooping(bool looping) = 0;
    // 0 (silent) to 1.
    virtual void setVolume(double volume) = 0;

    virtual bool initialised() const = 0;
    virtual bool isPlaying() const = 0;
    virtual qint64 duration() const = 0; // milliseconds; 0 until known
    virtual qint64 position() const = 0; // milliseconds

    // Where the frames go. A player shows in any number of sinks, so that two views can share it.
    virtual void attachVideoSink(QVideoSink* sink) = 0;
    virtual void detachVideoSink(QVideoSink* sink) = 0;

signals:
    // Any of the state above changed: initialised, playing, duration, position.
    void changed();
};

// Makes a player (not yet initialised) for a file or network URL.
using VideoPlayerFactory = std::function<std::shared_ptr<VideoPlayer>(const QUrl& source)>;

// Moves player's frames from one sink to another (either may be null; player too).
inline void moveVideoSink(VideoPlayer* player, QVideoSink* from, QVideoSink* to) {
    if (player && from)
        player->detachVideoSink(from);
    if (player && to)
        player->attachVideoSink(to);
}

} // namespace mh

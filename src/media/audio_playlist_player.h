#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace mh {

// A queue of audio sources played one after the other: the module's own cues ("qrc:/...") and
// network URLs. Playing moves on at the end of each item and rests after the last one; a source
// that cannot be played is skipped without an error, and so is a missing audio device.
class AudioPlaylistPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Empties the queue and stops what plays; the next item appended is the first.
    virtual void clear() = 0;
    virtual void append(const QUrl& source) = 0;
    // Moves to the start of the item at index; playing goes on from there if it was playing.
    virtual void seekToItem(int index) = 0;
    // Plays the current item and those after it; nothing to play once past the last one.
    virtual void play() = 0;
    // Stops; a later play() starts the current item from its beginning.
    virtual void stop() = 0;
    // Pauses; a later play() resumes where it paused.
    virtual void pause() = 0;

    virtual int count() const = 0;
    virtual int currentIndex() const = 0;
    virtual bool isPlaying() const = 0;
};

using AudioPlaylistPlayerFactory = std::function<std::unique_ptr<AudioPlaylistPlayer>()>;

} // namespace mh

#pragma once

#include "media/audio_playlist_player.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMediaPlayer>

#include <memory>
#include <optional>

namespace mh {

class FileCache;
class QtPlayerCore;

// The playlist on one Qt media player that runs on a thread of its own, as the video players
// do, so that opening a source never holds up the screen. Network sources are played from the
// file cache: appending one starts its download, playing it waits for that download, so a cue
// heard on every exercise is fetched once.
class QtAudioPlaylistPlayer final : public AudioPlaylistPlayer {
    Q_OBJECT
public:
    explicit QtAudioPlaylistPlayer(std::shared_ptr<FileCache> cache, QObject* parent = nullptr);
    ~QtAudioPlaylistPlayer() override;

    void clear() override;
    void append(const QUrl& source) override;
    void seekToItem(int index) override;
    void play() override;
    void stop() override;
    void pause() override;

    int count() const override { return int(m_items.size()); }
    int currentIndex() const override { return m_current; }
    bool isPlaying() const override { return m_playing; }

private:
    template <typename Call> void post(Call call);
    // Loads the current item (after its download for a network one), to play it if playing.
    void loadCurrent();
    QCoro::Task<> resolveAndLoad(quint64 generation, QUrl source);
    void load(const QUrl& local);
    void statusChanged(QMediaPlayer::MediaStatus status);
    void failed(const QString& message);
    void next();

    std::shared_ptr<FileCache> m_cache;
    QtPlayerCore* m_core;
    QList<QUrl> m_items;
    int m_current = 0;
    bool m_playing = false;
    // Where the current item stands: not yet asked for, on its way (a download, the event
    // loop), or in the player.
    enum class Stage { none, pending, loaded };
    Stage m_stage = Stage::none;
    bool m_coreHasSource = false; // the player holds some source
    int m_clearsUnseen = 0;       // reports still to come from sources cleared since
    quint64 m_generation = 0;     // changes whenever what should play changes
};

} // namespace mh

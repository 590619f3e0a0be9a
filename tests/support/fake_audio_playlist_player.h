#pragma once

#include "media/audio_playlist_player.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace mh {

// A playlist for tests: it records what it is asked and plays nothing.
class FakeAudioPlaylistPlayer final : public AudioPlaylistPlayer {
    Q_OBJECT
public:
    using AudioPlaylistPlayer::AudioPlaylistPlayer;

    // Every call in order: "clear", "append URL", "seek 2", "play", "stop", "pause".
    QStringList calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    QList<QUrl> items() const { return m_items; }
    // The item that sounds now, or none when nothing plays.
    std::optional<QUrl> sounding() const;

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
    QStringList m_calls;
    QList<QUrl> m_items;
    int m_current = 0;
    bool m_playing = false;
};

} // namespace mh

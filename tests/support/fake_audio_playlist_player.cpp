/*
 * Keeps the playlist, the current index and the playing flag in memory and logs each command, so
 * that tests can check both the calls and the resulting state.
 */
#include "fake_audio_playlist_player.h"

namespace mh {

std::optional<QUrl> FakeAudioPlaylistPlayer::sounding() const {
    if (!m_playing || m_current >= m_items.size())
        return std::nullopt;
    return m_items[m_current];
}

// Leaves the playing flag alone: an item appended afterwards sounds at once if play() was in
// force.
void FakeAudioPlaylistPlayer::clear() {
    m_calls << QStringLiteral("clear");
    m_items.clear();
    m_current = 0;
}

void FakeAudioPlaylistPlayer::append(const QUrl& source) {
    m_calls << QStringLiteral("append ") + source.toString();
    m_items.append(source);
}

void FakeAudioPlaylistPlayer::seekToItem(int index) {
    m_calls << QStringLiteral("seek %1").arg(index);
    // The upper bound is the size, not the last index: with 3 items, seek 5 gives 3, where
    // sounding() returns nothing.
    m_current = qBound(0, index, int(m_items.size()));
}

void FakeAudioPlaylistPlayer::play() {
    m_calls << QStringLiteral("play");
    m_playing = true;
}

void FakeAudioPlaylistPlayer::stop() {
    m_calls << QStringLiteral("stop");
    m_playing = false;
}

void FakeAudioPlaylistPlayer::pause() {
    m_calls << QStringLiteral("pause");
    m_playing = false;
}

} // namespace mh

/*
 * Builds what playback needs from the platform: a factory whose playlists share one file cache,
 * and a screen keeper chosen at compile time.
 */
#include "media/playback_providers.h"

#include "media/qt_audio_playlist_player.h"

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include "media/dbus_keep_awake.h"
#endif

namespace mh {

AudioPlaylistPlayerFactory audioPlaylistPlayerFactory(Ref& ref) {
    const std::shared_ptr<FileCache> cache = ref.read(fileCacheProvider);
    // The lambda captures the cache itself, not ref, so it can be called after ref is gone.
    return [cache]() -> std::unique_ptr<AudioPlaylistPlayer> {
        return std::make_unique<QtAudioPlaylistPlayer>(cache);
    };
}

std::shared_ptr<KeepAwake> platformKeepAwake(Ref&) {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return std::make_shared<DBusKeepAwake>();
#else
    return std::make_shared<NoKeepAwake>();
#endif
}

} // namespace mh

#include "media/video_player_notifier.h"

#include "media/video_player_providers.h"

#include <QPointer>

namespace mh {

QCoro::Task<std::shared_ptr<VideoPlayer>> VideoPlayerNotifier::build() {
    QPointer<VideoPlayerNotifier> self(this);
    const auto service = ref().read(videoPlayerRepositoryProvider);
    auto player = co_await service->getControllerForVideo(m_url);
    if (!self)
        co_return player;

    // From here the build owns the player: its disposal lets go of it, and a player let go of
    // while loading fails its initialise(), which ends this build.
    ref().onDispose([player]() mutable {
        player->pause();
        player.reset();
    });
    const std::weak_ptr<VideoPlayer> weak = player;
    const bool fromCache = player->source().isLocalFile();
    const auto cache = ref().read(fileCacheProvider);
    const QString url = m_url; // this notifier may be gone when the loading ends
    auto loading = player->initialise();
    player.reset();
    try {
        co_await std::move(loading);
    } catch (...) {
        // A cached clip that does not load was likely stored cut off: fetch it anew next time.
        // A player let go of while loading (gone from weak) failed for that reason alone.
        if (fromCache && !weak.expired())
            cache->remove(url);
        throw;
    }

    player = weak.lock();
    if (!self || !player)
        co_return player;
    player->setLooping(true);
    player->setVolume(0);
    player->play();
    co_return player;
}

} // namespace mh

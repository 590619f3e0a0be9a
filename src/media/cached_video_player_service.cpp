#include "media/cached_video_player_service.h"

#include "foundation/general_exception.h"

namespace mh {

namespace {

std::shared_ptr<VideoPlayer> makePlayer(const VideoPlayerFactory& factory, const QUrl& source) {
    try {
        if (auto player = factory(source))
            return player;
    } catch (...) {
    }
    throw GeneralException(QStringLiteral("Failed to load video"));
}

} // namespace

CachedVideoPlayerService::CachedVideoPlayerService(std::shared_ptr<FileCache> cache,
                                                   VideoPlayerFactory makePlayer)
    : m_cache(std::move(cache))
    , m_makePlayer(std::move(makePlayer)) {}

QCoro::Task<std::shared_ptr<VideoPlayer>>
CachedVideoPlayerService::getControllerForVideo(const QString& url) {
    const QUrl source(url, QUrl::StrictMode);
    if (url.isEmpty() || !source.isValid())
        throw GeneralException(QStringLiteral("Failed to load video"));
    // Copies: the service may go while the download runs.
    const auto cache = m_cache;
    const auto factory = m_makePlayer;
    auto file = cache->lookup(url);
    if (!file) {
        auto download = cache->download(url);
        file = co_await std::move(download);
    }
    // A URL that the cache cannot fetch (not http, or its download failed) is left to the
    // player itself: nothing else is fetching it then.
    co_return makePlayer(factory, file ? QUrl::fromLocalFile(*file) : source);
}

} // namespace mh

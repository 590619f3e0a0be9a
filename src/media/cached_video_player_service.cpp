#include "media/cached_video_player_service.h"

#include "foundation/general_exception.h"

#include <stdexcept>

namespace mh {

namespace {

QCoro::Task<std::shared_ptr<VideoPlayer>> ready(std::shared_ptr<VideoPlayer> player) {
    co_return player;
}

QCoro::Task<std::shared_ptr<VideoPlayer>> failed() {
    throw GeneralException(QStringLiteral("Failed to load video"));
    co_return std::shared_ptr<VideoPlayer>();
}

} // namespace

CachedVideoPlayerService::CachedVideoPlayerService(std::shared_ptr<FileCache> cache,
                                                   VideoPlayerFactory makePlayer)
    : m_cache(std::move(cache))
    , m_makePlayer(std::move(makePlayer)) {}

QCoro::Task<std::shared_ptr<VideoPlayer>>
CachedVideoPlayerService::getControllerForVideo(const QString& url) {
    try {
        return ready(playerFor(url));
    } catch (...) {
        return failed();
    }
}

std::shared_ptr<VideoPlayer> CachedVideoPlayerService::playerFor(const QString& url) {
    const QUrl source(url, QUrl::StrictMode);
    if (url.isEmpty() || !source.isValid())
        throw std::invalid_argument("not a video URL");
    const auto file = m_cache->lookup(url);
    if (!file)
        m_cache->download(url); // not awaited: the clip streams meanwhile
    auto player = m_makePlayer(file ? QUrl::fromLocalFile(*file) : source);
    if (!player)
        throw std::runtime_error("no player");
    return player;
}

} // namespace mh

#pragma once

#include "media/file_cache.h"
#include "media/video_player_service.h"

namespace mh {

// Players on the cached file of a URL, after the cache's download of it when it is missing, so
// that a clip is fetched once; on the URL itself only when the cache cannot fetch it.
class CachedVideoPlayerService final : public VideoPlayerService {
public:
    CachedVideoPlayerService(std::shared_ptr<FileCache> cache, VideoPlayerFactory makePlayer);

    // Fails with the general exception "Failed to load video".
    QCoro::Task<std::shared_ptr<VideoPlayer>> getControllerForVideo(const QString& url) override;

private:
    std::shared_ptr<FileCache> m_cache;
    VideoPlayerFactory m_makePlayer;
};

} // namespace mh

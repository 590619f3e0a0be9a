/*
 * Builds the video player service from the file cache and player factory that the container
 * provides.
 */
#include "media/video_player_providers.h"

#include "media/cached_video_player_service.h"

namespace mh {

std::shared_ptr<VideoPlayerService> videoPlayerRepository(Ref& ref) {
    return std::make_shared<CachedVideoPlayerService>(ref.read(fileCacheProvider),
                                                      ref.read(videoPlayerFactoryProvider));
}

} // namespace mh

#pragma once

#include "media/video_player.h"

#include <QString>

namespace mh {

// Gives players for video URLs.
class VideoPlayerService {
public:
    virtual ~VideoPlayerService() = default;

    // A player (not yet initialised) for url.
    virtual QCoro::Task<std::shared_ptr<VideoPlayer>> getControllerForVideo(const QString& url) = 0;
};

} // namespace mh

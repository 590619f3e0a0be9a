#pragma once

#include "media/video_player.h"
#include "state/state.h"

namespace mh {

// A ready player for one URL: initialised, looping, silent and playing. Disposing the holder
// releases the player, also while it is still loading.
class VideoPlayerNotifier : public AsyncNotifier<std::shared_ptr<VideoPlayer>> {
    Q_OBJECT
public:
    explicit VideoPlayerNotifier(QString url)
        : m_url(std::move(url)) {}

    QCoro::Task<std::shared_ptr<VideoPlayer>> build() override;

private:
    QString m_url;
};

} // namespace mh

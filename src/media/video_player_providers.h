#pragma once

#include "media/file_cache_providers.h"
#include "media/qt_video_player.h"
#include "media/video_player_notifier.h"
#include "media/video_player_service.h"

namespace mh {

// How players are made; tests provide one that makes fakes.
inline const Provider<VideoPlayerFactory> videoPlayerFactoryProvider{
    "videoPlayerFactoryProvider", [](Ref&) { return VideoPlayerFactory(&QtVideoPlayer::create); },
    Lifetime::KeepAlive};

std::shared_ptr<VideoPlayerService> videoPlayerRepository(Ref& ref);

inline const Provider<std::shared_ptr<VideoPlayerService>> videoPlayerRepositoryProvider{
    "videoPlayerRepositoryProvider", &videoPlayerRepository, Lifetime::KeepAlive};

// One shared ready player per URL, for views that show a silent looping clip.
inline const Family<QString, NotifierProvider<VideoPlayerNotifier>> videoPlayerNotifierProvider{
    notifierFamily<QString, VideoPlayerNotifier>("videoPlayerNotifierProvider")};

} // namespace mh

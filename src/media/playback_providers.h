#pragma once

#include "media/audio_playlist_player.h"
#include "media/file_cache_providers.h"
#include "media/keep_awake.h"

namespace mh {

// How playlists are made; tests provide one that makes fakes.
AudioPlaylistPlayerFactory audioPlaylistPlayerFactory(Ref& ref);

inline const Provider<AudioPlaylistPlayerFactory> audioPlaylistPlayerFactoryProvider{
    "audioPlaylistPlayerFactoryProvider", &audioPlaylistPlayerFactory, Lifetime::KeepAlive};

// The platform's way to keep the screen on, shared by every screen that plays.
std::shared_ptr<KeepAwake> platformKeepAwake(Ref& ref);

inline const Provider<std::shared_ptr<KeepAwake>> keepAwakeProvider{
    "keepAwakeProvider", &platformKeepAwake, Lifetime::KeepAlive};

} // namespace mh

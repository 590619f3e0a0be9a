#pragma once

#include "media/file_cache.h"
#include "state/network_provider.h"

#include <optional>

namespace mh {

// The device-wide cache of downloaded media.
inline const Provider<std::shared_ptr<FileCache>> fileCacheProvider{
    "fileCacheProvider",
    [](Ref& ref) { return std::make_shared<FileCache>(ref.read(networkAccessManagerProvider)); },
    Lifetime::KeepAlive};

// The cached file of url, once the cache has it: a missing file is downloaded first (or its
// download under way joined). None when the download fails or url is not downloadable.
QCoro::Task<std::optional<QString>> cachedFile(Ref ref, QString url);

inline const Family<QString, FutureProvider<std::optional<QString>>> cachedFileProvider{
    futureFamily<QString, std::optional<QString>>("cachedFileProvider", &cachedFile)};

} // namespace mh

#include "media/file_cache_providers.h"

namespace mh {

QCoro::Task<std::optional<QString>> cachedFile(Ref ref, QString url) {
    const auto cache = ref.read(fileCacheProvider);
    auto file = cache->lookup(url);
    if (!file)
        cache->download(url); // not awaited: the caller streams from the network meanwhile
    co_return file;
}

} // namespace mh

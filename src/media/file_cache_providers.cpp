#include "media/file_cache_providers.h"

namespace mh {

QCoro::Task<std::optional<QString>> cachedFile(Ref ref, QString url) {
    const auto cache = ref.read(fileCacheProvider);
    if (auto file = cache->lookup(url))
        co_return file;
    // Joins a download under way, so that a clip is fetched once whoever asks first.
    auto download = cache->download(url);
    auto file = co_await std::move(download);
    co_return file;
}

} // namespace mh

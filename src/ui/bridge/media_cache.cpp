/*
 * Drops the container's kept lookup of one URL, and reports a missing runtime or other standard
 * exception as a QML warning.
 */
#include "ui/bridge/media_cache.h"

#include "media/file_cache_providers.h"
#include "ui/bridge/module_runtime.h"

#include <QQmlInfo>

namespace mh {

void MediaCache::refreshLookup(const QString& url) const {
    try {
        ModuleRuntime::of(this).container().invalidate(cachedFileProvider(url));
    } catch (const std::exception& error) {
        qmlWarning(this) << error.what();
    }
}

} // namespace mh

#pragma once

#include <QPointer>
#include <QQuickAsyncImageProvider>

namespace mh {

class ModuleRuntime;

// Pictures for "image://cached/<url>": read from the media file cache, downloaded into it first
// when missing, and decoded off the UI thread.
class CachedImageProvider final : public QQuickAsyncImageProvider {
public:
    static constexpr char kName[] = "cached";

    // The cache is taken from the runtime's container at the first picture, not at start-up.
    explicit CachedImageProvider(ModuleRuntime* runtime)
        : m_runtime(runtime) {}

    QQuickImageResponse* requestImageResponse(const QString& id,
                                              const QSize& requestedSize) override;

private:
    QPointer<ModuleRuntime> m_runtime;
};

} // namespace mh

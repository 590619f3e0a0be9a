#include "ui/bridge/cached_image_provider.h"

#include "media/file_cache_providers.h"
#include "ui/bridge/module_runtime.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QImageReader>
#include <QMutexLocker>
#include <QPointer>
#include <QPromise>
#include <QRecursiveMutex>
#include <QThreadPool>
#include <QUrl>

namespace mh {

namespace {

// What the loading work and the engine's response share: the engine may drop the response on
// its own thread at any time, so the work reaches it only through this, under the lock.
struct Outcome {
    QRecursiveMutex lock; // the engine may read the picture from inside finished()
    // Null once the response is destroyed; the work then still stores its result but signals
    // nobody.
    QQuickImageResponse* response = nullptr;
    QImage image;
    QString error;
};

class CachedImageResponse final : public QQuickImageResponse {
public:
    explicit CachedImageResponse(std::shared_ptr<Outcome> outcome)
        : m_outcome(std::move(outcome)) {
        // No lock is needed yet, as the outcome has not been handed to any other thread.
        m_outcome->response = this;
    }
    ~CachedImageResponse() override {
        // Waits for a finish() running on another thread, so the response cannot disappear in the
        // middle of its signal.
        const QMutexLocker locker(&m_outcome->lock);
        m_outcome->response = nullptr;
    }

    QQuickTextureFactory* textureFactory() const override {
        const QMutexLocker locker(&m_outcome->lock);
        return QQuickTextureFactory::textureFactoryForImage(m_outcome->image);
    }
    QString errorString() const override {
        const QMutexLocker locker(&m_outcome->lock);
        return m_outcome->error;
    }

private:
    std::shared_ptr<Outcome> m_outcome;
};

// The result is stored before the signal, because a listener may read it at once. The lock is held
// while emitting, which keeps the destructor on another thread waiting.
void finish(const std::shared_ptr<Outcome>& outcome, QImage image, QString error) {
    const QMutexLocker locker(&outcome->lock);
    outcome->image = std::move(image);
    outcome->error = std::move(error);
    if (outcome->response)
        emit outcome->response->finished();
}

struct Decoded {
    QImage image;
    QString error;
};

// Decodes off the UI thread, where the cache must hear of the result.
QFuture<Decoded> decode(const QString& file, QSize requestedSize) {
    auto promise = std::make_shared<QPromise<Decoded>>();
    QFuture<Decoded> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, file, requestedSize] {
        QImageReader reader(file);
        reader.setAutoTransform(true);
        // Down to the smallest size that still covers the box, which serves a picture fitted
        // into it and one cropped to fill it; never up.
        const QSize size = reader.size();
        if (!requestedSize.isEmpty() && size.isValid() && size.width() > requestedSize.width() &&
            size.height() > requestedSize.height())
            reader.setScaledSize(size.scaled(requestedSize, Qt::KeepAspectRatioByExpanding));
        Decoded decoded{.image = reader.read()};
        if (decoded.image.isNull())
            decoded.error = reader.errorString();
        promise->addResult(std::move(decoded));
        promise->finish();
    });
    return future;
}

QCoro::Task<> load(std::shared_ptr<FileCache> cache, std::shared_ptr<Outcome> outcome, QString url,
                   QSize requestedSize) {
    std::optional<QString> file = cache->lookup(url);
    if (!file)
        file = co_await cache->download(url);
    if (!file) {
        finish(outcome, {}, QStringLiteral("the picture could not be loaded"));
        co_return;
    }
    QFuture<Decoded> decoding = decode(*file, requestedSize);
    Decoded decoded = co_await decoding;
    // What does not decode (a page of HTML, a broken file) is no picture to keep: the next
    // showing asks for it again.
    if (decoded.image.isNull())
        cache->remove(url);
    finish(outcome, std::move(decoded.image), std::move(decoded.error));
}

} // namespace

QQuickImageResponse* CachedImageProvider::requestImageResponse(const QString& id,
                                                               const QSize& requestedSize) {
    auto outcome = std::make_shared<Outcome>();
    auto* response = new CachedImageResponse(outcome);
    // Undoes one level of percent-encoding: "a%2520b" becomes "a%20b".
    const QString url = QUrl::fromPercentEncoding(id.toUtf8());
    // The cache and its downloads live on the UI thread; the engine asks from its loader thread.
    if (!m_runtime) {
        finish(outcome, {}, QStringLiteral("the module is gone"));
        return response;
    }
    // The runtime is the context object, so the lambda runs on its thread and only while it
    // exists. The task that load() returns can be dropped, because a QCoro task starts at once and
    // runs on without its handle.
    QMetaObject::invokeMethod(
        m_runtime.data(),
        [runtime = m_runtime, outcome, url, requestedSize] {
            load(runtime->container().read(fileCacheProvider), outcome, url, requestedSize);
        },
        Qt::QueuedConnection);
    return response;
}

} // namespace mh

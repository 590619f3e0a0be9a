/*
 * Mirrors the cache's progress for one URL. The current state is read once on completion and again
 * on each change of URL, and the cache's signals carry it on from there. Both ways end in
 * update(), which stores the numbers and decides whether the screen hears of them.
 */
#include "ui/bridge/download_progress.h"

#include "media/file_cache_providers.h"
#include "ui/bridge/module_runtime.h"

#include <QQmlInfo>

#include <algorithm>

namespace mh {

void DownloadProgress::setUrl(const QString& url) {
    if (url == m_url)
        return;
    m_url = url;
    emit urlChanged();
    // Replaces the old URL's numbers at once; with no download of the new one they become
    // inactive, 0 and -1.
    readProgress();
}

qreal DownloadProgress::fraction() const {
    if (m_total <= 0)
        return -1;
    return std::clamp(qreal(m_received) / qreal(m_total), 0.0, 1.0);
}

void DownloadProgress::componentComplete() {
    m_complete = true;
    try {
        m_cache = ModuleRuntime::of(this).container().read(fileCacheProvider).get();
    } catch (const std::exception& error) {
        qmlWarning(this) << error.what();
        return;
    }
    // The cache lives for the whole run, longer than any screen.
    connect(m_cache, &FileCache::downloadProgressed, this,
            [this](const QString& url, qint64 received, qint64 total) {
                // The cache reports downloads of other URLs through the same signal.
                if (url == m_url)
                    update(true, received, total);
            });
    connect(m_cache, &FileCache::downloadEnded, this, [this](const QString& url) {
        if (url == m_url)
            update(false, m_received, m_total);
    });
    // Catches up with a download that began before the connections were made.
    readProgress();
}

void DownloadProgress::readProgress() {
    if (!m_complete || !m_cache)
        return;
    const auto progress = m_cache->progress(m_url);
    update(progress.has_value(), progress ? progress->first : 0, progress ? progress->second : -1);
}

void DownloadProgress::update(bool active, qint64 received, qint64 total) {
    // Pieces arrive far more often than the bar can show them: a screen hears of a new per cent,
    // not of every piece.
    const auto percent = [](qint64 part, qint64 whole) {
        // With 1000 bytes in total, 120 and 129 both give 12 and stay silent, while 130 gives 13
        // and notifies. An unknown length gives -1 throughout, so growth alone then emits nothing.
        return whole > 0 ? part * 100 / whole : -1;
    };
    const bool shownChange = active != m_active || total != m_total ||
                             percent(received, total) != percent(m_received, m_total);
    m_active = active;
    m_received = received;
    m_total = total;
    if (shownChange)
        emit progressChanged();
}

} // namespace mh

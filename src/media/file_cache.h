#pragma once

#include "media/completion.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class QNetworkAccessManager;

namespace mh {

class FileDownload;

// Downloaded media kept between runs: one directory, one file per URL. A file's name is the
// SHA-256 of its URL (plus a short extension taken from the URL's path), so that no URL can
// choose where its file goes. Files take their name only when complete; when the files pass the
// size cap, the least recently used go first.
class FileCache : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 defaultMaxBytes = 512LL * 1024 * 1024;
    // One file may be larger than the cap (it is then kept alone), but not without bound: a
    // body past this ends its download, so that a server cannot fill the disk.
    static constexpr qint64 defaultMaxFileBytes = 1024LL * 1024 * 1024;
    // "media" under the platform's cache location.
    static QString defaultDirectory();

    FileCache(std::shared_ptr<QNetworkAccessManager> network,
              const QString& directory = defaultDirectory(), qint64 maxBytes = defaultMaxBytes,
              qint64 maxFileBytes = defaultMaxFileBytes, QObject* parent = nullptr);
    ~FileCache() override;

    QString directory() const { return m_directory; }
    // Where the file of url lives when it is cached.
    QString filePath(const QString& url) const;

    // The local file of url, marked as just used; none when url is not cached.
    std::optional<QString> lookup(const QString& url);

    // Downloads url into the cache, or joins its download under way. Gives the local file, or
    // none when the download failed (the next call tries again). Only http and https URLs are
    // downloaded; a cached URL gives its file without a download.
    QCoro::Task<std::optional<QString>> download(const QString& url);

    // How far the download of url under way has come: the bytes so far and the announced length
    // (-1 when the reply gave none); none when no download of url is under way.
    std::optional<std::pair<qint64, qint64>> progress(const QString& url) const;

    // Drops the cached file of url, such as a clip found cut off, so that the next download
    // fetches it again. A download under way is left alone; false when no file was removed.
    bool remove(const QString& url);

signals:
    // The download of url has received that many bytes of total (-1: not announced).
    void downloadProgressed(const QString& url, qint64 received, qint64 total);
    // The download of url is over, stored or not.
    void downloadEnded(const QString& url);

private:
    struct Pending {
        FileDownload* download = nullptr;
        Completion<std::optional<QString>> completion;
        qint64 received = 0;
        qint64 total = -1;
    };

    void finishDownload(const QString& url, bool stored);
    // Sets the file's modification time, the order of eviction, to a time after every earlier
    // mark, also those of earlier runs.
    void markUsed(const QString& path);
    // Removes the least recently used files while the folder's files pass the cap, and counts
    // what is kept.
    void evict();
    // Removes what an interrupted run left, finds the latest mark and counts the files.
    void scanFolder();

    std::shared_ptr<QNetworkAccessManager> m_network;
    QString m_directory;
    qint64 m_maxBytes;
    qint64 m_maxFileBytes;
    QHash<QString, Pending> m_pending;
    QDateTime m_lastMark;
    // The cache files' bytes as last counted, plus what was stored since: the folder is read
    // again only once this passes the cap, not on every download (a folder of thousands of
    // pictures took the UI thread a scan per picture while a list scrolled). Files removed since
    // leave it too high, which only brings the next read sooner.
    qint64 m_countedBytes = 0;
};

} // namespace mh

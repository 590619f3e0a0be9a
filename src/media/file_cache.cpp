#include "media/file_cache.h"

#include "media/file_download.h"
#include "state/network_provider.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

namespace mh {

namespace {

// A hash and an optional extension. Temporary files of downloads under way, and anything else
// in the folder, never match.
bool isCacheFileName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{64}(\\.[a-z0-9]{1,5})?$"));
    return pattern.match(name).hasMatch();
}

QString extensionOf(const QUrl& url) {
    static const QRegularExpression shortAlphanumeric(QStringLiteral("^[A-Za-z0-9]{1,5}$"));
    const QString suffix = QFileInfo(url.path()).suffix();
    return shortAlphanumeric.match(suffix).hasMatch() ? QLatin1Char('.') + suffix.toLower()
                                                      : QString();
}

} // namespace

QString FileCache::defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
           QStringLiteral("/media");
}

FileCache::FileCache(std::shared_ptr<QNetworkAccessManager> network, const QString& directory,
                     qint64 maxBytes, qint64 maxFileBytes, QObject* parent)
    : QObject(parent)
    , m_network(std::move(network))
    , m_directory(QDir::cleanPath(directory))
    , m_maxBytes(maxBytes)
    , m_maxFileBytes(maxFileBytes) {
    scanFolder();
}

FileCache::~FileCache() {
    // Waiters get none; they hold only the shared result, never this cache.
    const auto pending = std::exchange(m_pending, {});
    for (const auto& entry : pending) {
        delete entry.download;
        auto completion = entry.completion;
        completion.finish(std::nullopt);
    }
}

QString FileCache::filePath(const QString& url) const {
    const QByteArray hash = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256);
    return m_directory + QLatin1Char('/') + QString::fromLatin1(hash.toHex()) +
           extensionOf(QUrl(url));
}

std::optional<QString> FileCache::lookup(const QString& url) {
    const QString path = filePath(url);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    markUsed(path);
    return path;
}

QCoro::Task<std::optional<QString>> FileCache::download(const QString& url) {
    if (const auto pending = m_pending.constFind(url); pending != m_pending.constEnd())
        return pending->completion.wait();

    Completion<std::optional<QString>> completion;
    const QString path = filePath(url);
    const QUrl source(url);
    const bool downloadable = source.isValid() && (source.scheme() == QLatin1String("http") ||
                                                   source.scheme() == QLatin1String("https"));
    if (QFileInfo(path).isFile()) {
        completion.finish(path);
    } else if (!downloadable || !QDir().mkpath(m_directory)) {
        completion.finish(std::nullopt);
    } else {
        QNetworkRequest request(source);
        // The clip is kept here; a second copy in the network layer's own cache would be waste.
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        // Counted from the last byte that arrived, so a long clip on a slow line still loads.
        request.setTransferTimeout(transferTimeoutOf(*m_network));
        auto* download = new FileDownload(m_network->get(request), path,
                                          downloadDeadlineOf(*m_network), m_maxFileBytes, this);
        connect(download, &FileDownload::finished, this,
                [this, url](bool stored) { finishDownload(url, stored); });
        connect(download, &FileDownload::progressed, this,
                [this, url](qint64 received, qint64 total) {
                    if (auto pending = m_pending.find(url); pending != m_pending.end()) {
                        pending->received = received;
                        pending->total = total;
                    }
                    emit downloadProgressed(url, received, total);
                });
        m_pending.insert(url, Pending{download, completion});
    }
    return completion.wait();
}

std::optional<std::pair<qint64, qint64>> FileCache::progress(const QString& url) const {
    const auto pending = m_pending.constFind(url);
    if (pending == m_pending.constEnd())
        return std::nullopt;
    return std::pair{pending->received, pending->total};
}

bool FileCache::remove(const QString& url) {
    if (m_pending.contains(url))
        return false;
    return QFile::remove(filePath(url));
}

void FileCache::finishDownload(const QString& url, bool stored) {
    Pending pending = m_pending.take(url);
    pending.download->deleteLater(); // it is still inside its reply's signal
    const QString path = filePath(url);
    if (stored) {
        markUsed(path);
        m_countedBytes += QFileInfo(path).size();
        if (m_countedBytes > m_maxBytes)
            evict();
    }
    emit downloadEnded(url);
    pending.completion.finish(stored ? std::optional(path) : std::nullopt);
}

void FileCache::markUsed(const QString& path) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_lastMark = m_lastMark.isValid() && now <= m_lastMark ? m_lastMark.addMSecs(1) : now;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        file.setFileTime(m_lastMark, QFileDevice::FileModificationTime);
}

void FileCache::evict() {
    const QFileInfoList files =
        QDir(m_directory).entryInfoList(QDir::Files | QDir::Hidden, QDir::Time); // newest first
    qint64 total = 0;
    qint64 kept = 0;
    bool newest = true;
    for (const QFileInfo& file : files) {
        if (!isCacheFileName(file.fileName()))
            continue;
        total += file.size();
        // The newest file stays even when it alone is over the cap: it is about to be played.
        if (total > m_maxBytes && !newest && QFile::remove(file.filePath()))
            continue;
        kept += file.size();
        newest = false;
    }
    m_countedBytes = kept;
}

void FileCache::scanFolder() {
    // Temporary files of downloads that a crash interrupted. Another module in this process may
    // share the folder and be downloading: its file is written at least once per transfer
    // time-out, so only one left alone for longer than that is abandoned.
    static const QRegularExpression temporary(QStringLiteral("^[0-9a-f]{64}[.a-z0-9]*\\..+$"));
    const int abandonedAfterMs =
        2 * std::max(transferTimeoutOf(*m_network), defaultTransferTimeoutMs);
    const QDateTime abandonedBefore = QDateTime::currentDateTimeUtc().addMSecs(-abandonedAfterMs);
    const QDir dir(m_directory);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        const QString name = file.fileName();
        if (isCacheFileName(name)) {
            m_countedBytes += file.size();
            const QDateTime mark = file.lastModified().toUTC();
            if (!m_lastMark.isValid() || mark > m_lastMark)
                m_lastMark = mark;
        } else if (temporary.match(name).hasMatch() &&
                   file.lastModified().toUTC() < abandonedBefore) {
            QFile::remove(file.filePath());
        }
    }
}

} // namespace mh

#include "media/qt_audio_playlist_player.h"

#include "media/file_cache.h"
#include "media/qt_player_core.h"

#include <QAudioDevice>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QPointer>

namespace mh {

namespace {

Q_LOGGING_CATEGORY(audioLog, "mh.audio")

bool isNetwork(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// A URL as it may be logged: a signed media URL carries its secret in the query.
QString loggable(const QUrl& url) {
    return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

// Outside the coroutine, whose frame would otherwise hold the logging macro's internal type.
void warnNotDownloaded(const QUrl& source) {
    qCWarning(audioLog) << "audio not downloaded:" << loggable(source);
}

} // namespace

QtAudioPlaylistPlayer::QtAudioPlaylistPlayer(std::shared_ptr<FileCache> cache, QObject* parent)
    : AudioPlaylistPlayer(parent)
    , m_cache(std::move(cache))
    , m_core(QtPlayerCore::startOnThread(QStringLiteral("audio player"))) {
    connect(m_core, &QtPlayerCore::statusChanged, this, &QtAudioPlaylistPlayer::statusChanged);
    connect(m_core, &QtPlayerCore::failed, this, &QtAudioPlaylistPlayer::failed);
}

QtAudioPlaylistPlayer::~QtAudioPlaylistPlayer() {
    QtPlayerCore::release(m_core);
}

template <typename Call> void QtAudioPlaylistPlayer::post(Call call) {
    QMetaObject::invokeMethod(
        m_core, [core = m_core, call = std::move(call)] { call(*core); }, Qt::QueuedConnection);
}

void QtAudioPlaylistPlayer::clear() {
    ++m_generation;
    m_items.clear();
    m_current = 0;
    m_stage = Stage::none;
    post([](QtPlayerCore& core) { core.pause(); });
}

void QtAudioPlaylistPlayer::append(const QUrl& source) {
    m_items.append(source);
    if (isNetwork(source) && m_cache && !m_cache->lookup(source.toString()))
        m_cache->download(source.toString()); // not awaited: fetched while earlier items play
    if (m_playing && m_stage == Stage::none && m_current == m_items.size() - 1)
        loadCurrent(); // the queue had run dry while playing
}

void QtAudioPlaylistPlayer::seekToItem(int index) {
    ++m_generation;
    m_current = qBound(0, index, int(m_items.size()));
    m_stage = Stage::none;
    post([](QtPlayerCore& core) { core.pause(); });
    if (m_playing)
        loadCurrent();
}

void QtAudioPlaylistPlayer::play() {
    m_playing = true;
    if (m_stage == Stage::loaded)
        post([](QtPlayerCore& core) { core.play(); });
    else if (m_stage == Stage::none)
        loadCurrent(); // a pending load plays when it lands
}

void QtAudioPlaylistPlayer::stop() {
    ++m_generation;
    m_playing = false;
    m_stage = Stage::none; // the item starts over
    post([](QtPlayerCore& core) { core.pause(); });
}

void QtAudioPlaylistPlayer::pause() {
    m_playing = false;
    post([](QtPlayerCore& core) { core.pause(); });
}

void QtAudioPlaylistPlayer::loadCurrent() {
    if (m_current >= m_items.size())
        return;
    m_stage = Stage::pending;
    // From the event loop: of seeks in a row (a half-way and a count-down sound queued in one
    // second) only the last one is loaded.
    const quint64 generation = ++m_generation;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_generation && m_current < m_items.size())
                resolveAndLoad(generation, m_items[m_current]);
        },
        Qt::QueuedConnection);
}

QCoro::Task<> QtAudioPlaylistPlayer::resolveAndLoad(quint64 generation, QUrl source) {
    QUrl local = source;
    if (isNetwork(source)) {
        const std::shared_ptr<FileCache> cache = m_cache;
        QPointer<QtAudioPlaylistPlayer> self(this);
        std::optional<QString> file;
        if (cache)
            file = co_await cache->download(source.toString());
        if (!self || self->m_generation != generation)
            co_return; // released, or something else plays meanwhile
        if (!file) {
            warnNotDownloaded(source);
            next();
            co_return;
        }
        local = QUrl::fromLocalFile(*file);
    }
    load(local);
}

void QtAudioPlaylistPlayer::load(const QUrl& local) {
    m_stage = Stage::loaded;
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        // Nothing to hear it on: not an error. The queue rests on the item.
        qCDebug(audioLog) << "no audio device";
        return;
    }
    // The source is emptied first: the NoMedia that answers it comes after every report of the
    // source before, still on its way here, which are then told apart.
    if (m_coreHasSource) {
        ++m_clearsUnseen;
        post([](QtPlayerCore& core) { core.load(QUrl()); });
    }
    m_coreHasSource = true;
    post([local](QtPlayerCore& core) { core.load(local); });
    if (m_playing)
        post([](QtPlayerCore& core) { core.play(); });
}

void QtAudioPlaylistPlayer::statusChanged(QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::NoMedia && m_clearsUnseen > 0) {
        --m_clearsUnseen;
        return;
    }
    if (m_clearsUnseen > 0 || m_stage != Stage::loaded)
        return; // about a source that is gone
    if (status == QMediaPlayer::EndOfMedia)
        next();
}

void QtAudioPlaylistPlayer::failed(const QString& message) {
    if (m_clearsUnseen > 0 || m_stage != Stage::loaded)
        return;
    if (m_current < m_items.size())
        qCWarning(audioLog) << "audio not played:" << loggable(m_items[m_current]) << message;
    next();
}

void QtAudioPlaylistPlayer::next() {
    m_stage = Stage::none;
    if (m_current < m_items.size())
        ++m_current;
    if (m_playing)
        loadCurrent();
}

} // namespace mh

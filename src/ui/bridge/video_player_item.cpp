/*
 * Binds a QML view to a video player, either one of its own or one shared by URL. Property changes
 * are gathered into a single rebind, which releases the old binding, subscribes to the holder for
 * the URL and runs m_onChange to read its state. That callback makes or takes over a player
 * through usePlayer, which keeps the signal connection and the video sink in step with m_player.
 * Views with their own player are counted in OwnPlayerViews, which the shared mode watches to know
 * when to pause.
 */
#include "ui/bridge/video_player_item.h"

#include "media/video_player_providers.h"
#include "ui/bridge/module_runtime.h"

#include <QQmlInfo>

namespace mh {

VideoPlayerItem::VideoPlayerItem(QObject* parent)
    : QObject(parent) {}

VideoPlayerItem::~VideoPlayerItem() {
    release();
}

void VideoPlayerItem::setMode(Mode mode) {
    if (mode == m_mode)
        return;
    m_mode = mode;
    emit sourceChanged();
    // The rebind comes later, so right after a setter the properties show the new value while the
    // old player is still bound.
    scheduleRebind();
}

void VideoPlayerItem::setUrl(const QString& url) {
    if (url == m_url)
        return;
    m_url = url;
    emit sourceChanged();
    scheduleRebind();
}

void VideoPlayerItem::setAutoPlay(bool autoPlay) {
    if (autoPlay == m_autoPlay)
        return;
    m_autoPlay = autoPlay;
    emit sourceChanged();
    scheduleRebind();
}

void VideoPlayerItem::setVideoSink(QObject* object) {
    auto* sink = qobject_cast<QVideoSink*>(object);
    if (sink == m_sink)
        return;
    // This has to run while m_sink still names the old sink.
    moveVideoSink(m_player.get(), m_sink, sink);
    m_sink = sink;
    emit videoSinkChanged();
}

void VideoPlayerItem::play() {
    if (m_player)
        m_player->play();
}

void VideoPlayerItem::pause() {
    if (m_player)
        m_player->pause();
}

void VideoPlayerItem::seek(qint64 ms) {
    if (m_player)
        m_player->seek(ms);
}

void VideoPlayerItem::componentComplete() {
    m_complete = true;
    // The first binding is made directly; until this point the setters just store their values.
    rebind();
}

void VideoPlayerItem::scheduleRebind() {
    if (m_complete)
        m_rebindCall.schedule();
}

void VideoPlayerItem::release() {
    if (m_ownViews) {
        // Without this, another shared binding would add a second connection and followOwnViews
        // would run twice per change.
        m_ownViews->disconnect(this);
        // m_ownUrl is needed because m_url may already hold the next URL by now. Emptying it in
        // the same step keeps a repeated release from removing the view twice.
        if (!m_ownUrl.isEmpty())
            m_ownViews->remove(std::exchange(m_ownUrl, QString()));
    }
    m_pausedForOwn = false;
    usePlayer(nullptr);
    // The holder goes after the player it handed out.
    m_subscription.reset();
    // Cleared after the subscription, whose callback calls it.
    m_onChange = nullptr;
    m_cachedFile.clear();
    m_loading = false;
    m_hasError = false;
}

void VideoPlayerItem::rebind() {
    release();
    // An empty URL leaves the item released, with no player and no error.
    if (!m_url.isEmpty()) {
        try {
            m_container = &ModuleRuntime::of(this).container();
            m_ownViews = m_container->read(ownPlayerViewsProvider);
            if (m_mode == Mode::FileRoad) {
                m_ownUrl = m_url;
                // The view counts from here on, while its file is still being looked up, so shared
                // players of the URL need not wait for its player.
                m_ownViews->add(m_ownUrl);
                const auto holder = cachedFileProvider(m_url);
                const auto node = m_container->node(holder);
                m_onChange = [this, node] {
                    const auto lookup = node->value();
                    m_loading = lookup.isLoading();
                    m_hasError = lookup.hasError();
                    // One player per binding: it is made on what the first finished lookup found.
                    if (!m_player && !m_loading && !m_hasError) {
                        m_cachedFile = lookup.value().value_or(QString());
                        makeOwnPlayer();
                    }
                    emit changed();
                };
                m_subscription = m_container->subscribe(holder, [this] { m_onChange(); });
            } else {
                const auto holder = videoPlayerNotifierProvider(m_url);
                const auto node = m_container->node(holder);
                m_onChange = [this, node] {
                    const auto state = node->value();
                    m_loading = state.isLoading();
                    m_hasError = state.hasError();
                    // An error outweighs a value that is still present: the player is then given
                    // up.
                    usePlayer(state.hasValue() && !m_hasError ? state.value() : nullptr);
                    // usePlayer clears m_pausedForOwn for a new player, so the pause has to be
                    // worked out again.
                    followOwnViews(m_url);
                    emit changed();
                };
                connect(m_ownViews.get(), &OwnPlayerViews::changed, this,
                        &VideoPlayerItem::followOwnViews);
                m_subscription = m_container->subscribe(holder, [this] { m_onChange(); });
            }
            // Reads the state the holder has right now; the subscription serves later changes.
            m_onChange();
            return;
        } catch (const std::exception& error) {
            qmlWarning(this) << error.what();
            m_hasError = true;
        }
    }
    emit changed();
}

void VideoPlayerItem::makeOwnPlayer() {
    const QUrl source = m_cachedFile.isEmpty() ? QUrl(m_url) : QUrl::fromLocalFile(m_cachedFile);
    try {
        auto player = m_container->read(videoPlayerFactoryProvider)(source);
        // Taken on before it is initialised, so that changes during initialisation already reach
        // QML and the sink is attached.
        usePlayer(player);
        player->setLooping(true);
        player->initialise(); // its end shows as a change of the player
        // At once, without waiting for the initialisation. Paused, the player shows the frame
        // at its position, which it does not do before it is first played or paused.
        if (m_autoPlay)
            player->play();
        else
            player->pause();
    } catch (const std::exception& error) {
        qmlWarning(this) << error.what();
        m_hasError = true;
    }
}

void VideoPlayerItem::followOwnViews(const QString& url) {
    // The signal also comes for other URLs, and there may be no shared player yet.
    if (url != m_url || !m_player)
        return;
    const bool pause = m_ownViews->shows(url);
    // Acts only when the answer changes, so a second own view of the same URL does not pause the
    // player again, and a player that was never paused here is not started.
    if (pause == m_pausedForOwn)
        return;
    m_pausedForOwn = pause;
    if (pause)
        m_player->pause();
    else
        m_player->play();
}

void VideoPlayerItem::usePlayer(std::shared_ptr<VideoPlayer> player) {
    if (player == m_player)
        return;
    // The old player may live on in other views, so it must let go of this item's connections and
    // sink.
    if (m_player) {
        m_player->disconnect(this);
        if (m_sink)
            m_player->detachVideoSink(m_sink);
    }
    m_player = std::move(player);
    m_pausedForOwn = false; // a new player comes playing
    if (m_player) {
        connect(m_player.get(), &VideoPlayer::changed, this, &VideoPlayerItem::changed);
        // A sink set before the player existed is attached here.
        if (m_sink)
            m_player->attachVideoSink(m_sink);
    }
}

} // namespace mh
